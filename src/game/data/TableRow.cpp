/*
 * Reads typed fields from a JSON table file and reports mistakes by their place in it. `Open`
 * parses the file, `Row` and `Rows` step into nested objects, and the typed getters go through
 * `Field`, which checks presence and type. Each row carries a share of the whole document and the
 * path that led to it.
 */
#include "game/data/TableRow.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/App.h"
#include "engine/scene/ContentStore.h"

namespace game {

TableRow TableRow::Open(const std::string& name) {
    const std::string path = "tables/" + name + ".json";
    std::ifstream file(engine::App().AssetPath(path));
    if (!file) throw engine::MissingContent(path + " cannot be opened");
    try {
        return {std::make_shared<Json>(Json::parse(file)), path + ": "};
    } catch (const Json::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

std::string TableRow::Text(const std::string& field) const {
    return Field(field, &Json::is_string, "a text");
}

int TableRow::Int(const std::string& field) const {
    // The parser marks only whole numbers without a minus sign as unsigned, so -1 and 3.0 are both
    // rejected. Reading 64 bits first lets the next line catch values above 2147483647 before they
    // are cut.
    const uint64_t value = Field(field, &Json::is_number_unsigned, "a whole number from 0 up");
    if (!std::in_range<int>(value)) Reject(field, "a number that fits 32 bits");
    return static_cast<int>(value);
}

double TableRow::Number(const std::string& field) const {
    return Field(field, &Json::is_number, "a number");
}

bool TableRow::Flag(const std::string& field) const {
    // Only absence means false; a value of another type, such as "yes", still throws.
    return _object->contains(field) && Field(field, &Json::is_boolean, "true or false").get<bool>();
}

TableRow TableRow::Row(const std::string& field) const {
    // The pointer aims at the nested object but shares ownership of the whole document, so a row
    // may outlive the one it came from.
    return {{_object, &Field(field, &Json::is_object, "an object")}, _path + field + "."};
}

std::vector<TableRow> TableRow::Rows(const std::string& field) const {
    std::vector<TableRow> rows;
    for (const Json& row : Field(field, &Json::is_array, "a list")) {
        // `rows.size()` is still the index of this row, from 0, which gives paths such as
        // "tables/gear.json: items[2].".
        rows.push_back({{_object, &row}, fmt::format("{}{}[{}].", _path, field, rows.size())});
    }
    return rows;
}

void TableRow::Reject(const std::string& field, const std::string& expectation) const {
    throw std::runtime_error(fmt::format("{}{} must be {}", _path, field, expectation));
}

const TableRow::Json& TableRow::Field(const std::string& field, bool (Json::*hasType)() const noexcept,
                                      const char* expectation) const {
    const auto found = _object->find(field);
    // The iterator may be dereferenced only after the end check. `Reject` never returns, so the
    // line below always has a field of the right type.
    if (found == _object->end() || !((*found).*hasType)()) Reject(field, expectation);
    return *found;
}

}  // namespace game
