#pragma once

// A record lists its stored fields once, and reading and writing both follow from that list:
//
//     constexpr auto kSkillFields = fields(field("id", &Skill::id), field("since", &Skill::since, asNumber),
//                                          field("effect", &Skill::effects, listOf(kEffectFields)));
//
//     kSkillFields.read(skill, object);
//     engine::Dictionary object = kSkillFields.write(skill);
//
// A *form* says how one value is stored. It has `read(T&, const Value&)` and `write(const T&)`; a form that writes a
// none value leaves its key out. A field list is itself the form of a nested object.
//
// Include this in source files only.

#include "game/entity/vn_entity.h"
#include "game/entity/vn_id.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace velorn {

/// The usual form: an integer or an enumeration as "%d" text, a real as "%f" text, a flag as "true" or "false".
/// A missing number or flag reads as 0 or false, but a missing text keeps its value.
struct TextForm {
    static void read(int& number, const engine::Value& value);
    static void read(bool& flag, const engine::Value& value);
    static void read(float& number, const engine::Value& value);
    static void read(double& number, const engine::Value& value);
    static void read(std::string& text, const engine::Value& value);
    static void read(VnID& id, const engine::Value& value);
    static engine::Value write(int number);
    static engine::Value write(bool flag);
    static engine::Value write(double number);
    static engine::Value write(const std::string& text);
    static engine::Value write(const VnID& id);

    template <class Enum>
    static void read(Enum& kind, const engine::Value& value) requires std::is_enum_v<Enum>
    {
        kind = static_cast<Enum>(VnEntity::toIntFromObject(value));
    }
    template <class Enum>
    static engine::Value write(Enum kind) requires std::is_enum_v<Enum>
    {
        return write(static_cast<int>(kind));
    }
};
inline constexpr TextForm asText;

/// An integer or an enumeration written as a JSON number.
struct NumberForm {
    static void read(auto& number, const engine::Value& value) { TextForm::read(number, value); }
    static engine::Value write(auto number) { return static_cast<int>(number); }
};
inline constexpr NumberForm asNumber;

/// A flag written as "0" or "1", and set by any integer above 0.
struct DigitForm {
    static void read(bool& flag, const engine::Value& value) { flag = VnEntity::toIntFromObject(value) > 0; }
    static engine::Value write(bool flag) { return flag ? "1" : "0"; }
};
inline constexpr DigitForm asDigit;

/// A flag that only a JSON boolean sets or clears.
struct BooleanForm {
    static void read(bool& flag, const engine::Value& value) { flag = value.boolean(flag); }
    static engine::Value write(bool flag) { return flag; }
};
inline constexpr BooleanForm asBoolean;

/// Integers as master tables give them: an array, or one text with commas. Written as an array of texts.
struct IntListForm {
    static void read(std::vector<int>& numbers, const engine::Value& value);
    static engine::Value write(const std::vector<int>& numbers);
};
inline constexpr IntListForm asIntList;

/// A form made of two functions, for what is stored in a way of its own.
template <class Read, class Write>
struct CustomForm {
    Read read;
    Write write;
};

template <class Read, class Write>
constexpr auto form(Read read, Write write)
{
    return CustomForm<Read, Write>{read, write};
}

/// Read in one form and written in another.
constexpr auto mixed(auto readForm, auto writeForm)
{
    return form([=](auto& target, const engine::Value& value) { readForm.read(target, value); },
                [=](const auto& source) { return writeForm.write(source); });
}

/// A value of any other kind, or a missing key, keeps the value.
constexpr auto onlyIf(engine::Value::Kind kind, auto inner)
{
    return form(
        [=](auto& target, const engine::Value& value) {
            if (value.kind() == kind)
                inner.read(target, value);
        },
        [=](const auto& source) { return inner.write(source); });
}

/// An empty list or text leaves its key out.
constexpr auto unlessEmpty(auto inner)
{
    return form([=](auto& target, const engine::Value& value) { inner.read(target, value); },
                [=](const auto& source) { return source.empty() ? engine::Value() : inner.write(source); });
}

/// A missing key keeps the value.
constexpr auto ifPresent(auto inner)
{
    return form(
        [=](auto& target, const engine::Value& value) {
            if (!value.isNone())
                inner.read(target, value);
        },
        [=](const auto& source) { return inner.write(source); });
}

/// A list of fields; see fields().
template <class ForEach>
struct Fields {
    ForEach forEach;

    void read(auto& record, const engine::Dictionary& object) const
    {
        forEach([&](const auto& one) { one.readFrom(record, object); });
    }
    /// Anything but an object leaves the record as it was.
    void read(auto& record, const engine::Value& value) const
    {
        if (const auto* object = value.ifDictionary())
            read(record, *object);
    }
    engine::Dictionary write(const auto& record) const
    {
        engine::Dictionary object;
        writeTo(record, object);
        return object;
    }

    // These two let one list stand inside another.
    void readFrom(auto& record, const engine::Dictionary& object) const { read(record, object); }
    void writeTo(const auto& record, engine::Dictionary& object) const
    {
        forEach([&](const auto& one) { one.writeTo(record, object); });
    }
};

/// The fields of one object, in the order in which they are written. Takes fields, and other lists to splice in.
template <class... Field>
constexpr auto fields(Field... list)
{
    auto forEach = [=](auto visit) { (visit(list), ...); };
    return Fields<decltype(forEach)>{forEach};
}

template <class Form>
inline constexpr bool kIsFieldList = false;
template <class ForEach>
inline constexpr bool kIsFieldList<Fields<ForEach>> = true;

/// An array; see listOf().
template <class Form>
struct ListForm {
    Form element;

    /// Replaces the list, which is empty when there is no array.
    template <class T>
    void read(std::vector<T>& list, const engine::Value& value) const
    {
        list.clear();
        list.reserve(value.array().size());
        for (const engine::Value& one : value.array()) {
            if (accepts<T>(one))
                element.read(list.emplace_back(), one);
        }
    }
    /// Fills from the front; further elements are dropped, and slots without an element keep what they held.
    template <class T, std::size_t N>
    void read(std::array<T, N>& slots, const engine::Value& value) const
    {
        std::size_t next = 0;
        for (const engine::Value& one : value.array()) {
            if (next < N && accepts<T>(one))
                element.read(slots[next++], one);
        }
    }
    engine::Value write(const auto& list) const
    {
        engine::Array array;
        array.reserve(list.size());
        for (const auto& one : list)
            array.emplace_back(element.write(one));
        return array;
    }

private:
    template <class T>
    static bool accepts(const engine::Value& value)
    {
        if constexpr (kIsFieldList<Form>)
            return value.ifDictionary() != nullptr;
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, VnID>)
            return value.ifString() != nullptr;
        else
            return true;
    }
};

/// A std::vector or std::array stored as an array. A list of records skips what is not an object, and a list of texts
/// or ids what is not a text.
template <class Form>
constexpr ListForm<Form> listOf(Form element)
{
    return {element};
}

/// A list of records in which an element that is not an object keeps its place, as a fresh record.
constexpr auto listOfEvery(auto list)
{
    return listOf(mixed(list, list));
}

/// One key; see field().
template <class Member, class Form>
struct Field {
    const char* key;
    Member member;
    Form form;

    void readFrom(auto& record, const engine::Dictionary& object) const { form.read(of(record), object[key]); }
    void writeTo(const auto& record, engine::Dictionary& object) const
    {
        if (engine::Value value = form.write(of(record)); !value.isNone())
            object.set(key, std::move(value));
    }

private:
    auto& of(auto& record) const
    {
        if constexpr (std::is_member_pointer_v<Member>)
            return record.*member;
        else
            return member(record);
    }
};

/// `member` is a pointer to a data member, or a function from the record to one, such as slot().
template <class Member, class Form = TextForm>
constexpr Field<Member, Form> field(const char* key, Member member, Form form = {})
{
    return {key, member, form};
}

/// One element of an array member: `field("skill_id_2", slot(&Unit::skillIds, 1))`.
constexpr auto slot(auto member, std::size_t index)
{
    return [=](auto& record) -> auto&
    {
        return (record.*member)[index];
    };
}

/// Members of the record itself that are stored in a nested object.
constexpr auto group(const char* key, auto list)
{
    return field(
        key, [](auto& record) -> auto& { return record; }, list);
}

/// The opposite of group(): the fields of a member record, stored beside those of its owner.
template <class Member, class Inner>
struct Flattened {
    Member member;
    Inner inner;

    void readFrom(auto& record, const engine::Dictionary& object) const { inner.readFrom(record.*member, object); }
    void writeTo(const auto& record, engine::Dictionary& object) const { inner.writeTo(record.*member, object); }
};

template <class Member, class Inner>
constexpr Flattened<Member, Inner> flattened(Member member, Inner inner)
{
    return {member, inner};
}

/// Fields that are read but never written.
template <class Inner>
struct ReadOnly {
    Inner inner;

    void readFrom(auto& record, const engine::Dictionary& object) const { inner.readFrom(record, object); }
    void writeTo(const auto& /*record*/, engine::Dictionary& /*object*/) const {}
};

template <class Inner>
constexpr ReadOnly<Inner> readOnly(Inner inner)
{
    return {inner};
}

/// Fields that are written but never read back.
template <class Inner>
struct WriteOnly {
    Inner inner;

    void readFrom(auto& /*record*/, const engine::Dictionary& /*object*/) const {}
    void writeTo(const auto& record, engine::Dictionary& object) const { inner.writeTo(record, object); }
};

template <class Inner>
constexpr WriteOnly<Inner> writeOnly(Inner inner)
{
    return {inner};
}

std::string numberedKey(const char* keyFormat, int number);

/// One key for each element of an array member; see numbered().
template <class Member, class Form>
struct NumberedFields {
    const char* keyFormat;
    int firstNumber;
    Member member;
    Form form;

    void readFrom(auto& record, const engine::Dictionary& object) const
    {
        int number = firstNumber;
        for (auto& one : record.*member)
            form.read(one, object[numberedKey(keyFormat, number++)]);
    }
    void writeTo(const auto& record, engine::Dictionary& object) const
    {
        int number = firstNumber;
        for (const auto& one : record.*member)
            object.set(numberedKey(keyFormat, number++), form.write(one));
    }
};

/// `numbered("deck%02d", 0, &Decks::decks, kDeckFields)` stores the elements as "deck00", "deck01" and so on.
template <class Member, class Form = TextForm>
constexpr NumberedFields<Member, Form> numbered(const char* keyFormat, int firstNumber, Member member, Form form = {})
{
    return {keyFormat, firstNumber, member, form};
}

/// For sums and products of numbers that came from outside.
int clampToInt(std::int64_t number);

/// The first record of a list whose member equals `wanted`, or none.
template <class List, class Member, class Wanted>
auto findBy(List& list, Member member, const Wanted& wanted) -> decltype(list.data())
{
    for (auto& record : list) {
        if (record.*member == wanted)
            return &record;
    }
    return nullptr;
}

/// Copies of all the records whose member equals `wanted`.
template <class Record, class Member, class Wanted>
std::vector<Record> filterBy(const std::vector<Record>& list, Member member, const Wanted& wanted)
{
    std::vector<Record> found;
    for (const Record& record : list) {
        if (record.*member == wanted)
            found.push_back(record);
    }
    return found;
}

/// The record at that place of a list, or none.
template <class List>
auto elementAt(List& list, int index) -> decltype(list.data())
{
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// A copy of the record that a lookup found, or a fresh one.
template <class Record>
Record copyOrFresh(const Record* found)
{
    return found ? *found : Record();
}

} // namespace velorn
