#include "game/entity/fields.h"

#include <cstdio>

namespace velorn {

void TextForm::read(int& number, const engine::Value& value)
{
    number = VnEntity::toIntFromObject(value);
}

void TextForm::read(bool& flag, const engine::Value& value)
{
    flag = VnEntity::toBoolFromObject(value);
}

void TextForm::read(float& number, const engine::Value& value)
{
    number = VnEntity::toFloatFromObject(value);
}

void TextForm::read(double& number, const engine::Value& value)
{
    number = VnEntity::toDoubleFromObject(value);
}

void TextForm::read(std::string& text, const engine::Value& value)
{
    if (const auto* stored = value.ifString())
        text = *stored;
}

void TextForm::read(VnID& id, const engine::Value& value)
{
    read(id.id, value);
}

engine::Value TextForm::write(int number)
{
    return std::to_string(number);
}

engine::Value TextForm::write(bool flag)
{
    return flag ? "true" : "false";
}

engine::Value TextForm::write(double number)
{
    return std::to_string(number);
}

engine::Value TextForm::write(const std::string& text)
{
    return text;
}

engine::Value TextForm::write(const VnID& id)
{
    return id.id;
}

void IntListForm::read(std::vector<int>& numbers, const engine::Value& value)
{
    listOf(asText).read(numbers, value);
    if (const auto* text = value.ifString()) {
        for (std::size_t start = 0, comma = 0; comma != std::string::npos; start = comma + 1) {
            comma = text->find(',', start);
            numbers.push_back(VnEntity::toIntFromObject(text->substr(start, comma - start)));
        }
    }
}

engine::Value IntListForm::write(const std::vector<int>& numbers)
{
    return listOf(asText).write(numbers);
}

std::string numberedKey(const char* keyFormat, int number)
{
    std::array<char, 64> key{};
    std::snprintf(key.data(), key.size(), keyFormat, number);
    return key.data();
}

} // namespace velorn
