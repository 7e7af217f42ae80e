/*
 * Implements the plain text form and the integer list form, on which the field lists build, plus
 * two small helpers. Reading goes through the lenient conversions of VnEntity, so a number may
 * arrive as text or as a number, while writing yields text.
 */
#include "game/entity/fields.h"

#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"

#include <algorithm>
#include <climits>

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

// Gives six decimals, so 0.5 becomes "0.500000".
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
    // The text "3,5,8" gives 3, 5 and 8. Anything else is read as an array, which empties the list
    // when there is none.
    if (const auto* text = value.ifString())
        numbers = VnStringTool::splitInt(*text, ',');
    else
        listOf(asText).read(numbers, value);
}

engine::Value IntListForm::write(const std::vector<int>& numbers)
{
    // A list that came as one text with commas is still written as an array: ["3", "5", "8"].
    return listOf(asText).write(numbers);
}

std::string numberedKey(const char* keyFormat, int number)
{
    return formatText(keyFormat, number);
}

int clampToInt(std::int64_t number)
{
    // Clamped while still 64 bits wide, so 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

} // namespace velorn
