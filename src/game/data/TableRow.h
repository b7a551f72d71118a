#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace game {

/// An object within a file of assets/tables. A field that is absent or wrong throws an error that names the file and
/// the field.
class TableRow {
public:
    /// The whole of assets/tables/<name>.json. Throws `MissingContent` when there is no such file.
    static TableRow Open(const std::string& name);

    std::string Text(const std::string& field) const;
    /// Never negative.
    int Int(const std::string& field) const;
    double Number(const std::string& field) const;
    /// False when it is left out.
    bool Flag(const std::string& field) const;
    TableRow Row(const std::string& field) const;
    std::vector<TableRow> Rows(const std::string& field) const;

    [[noreturn]] void Reject(const std::string& field, const std::string& expectation) const;

private:
    using Json = nlohmann::json;

    TableRow(std::shared_ptr<const Json> object, std::string path)
        : _object(std::move(object)), _path(std::move(path)) {}

    const Json& Field(const std::string& field, bool (Json::*hasType)() const noexcept, const char* expectation) const;

    std::shared_ptr<const Json> _object;
    std::string _path;  ///< What goes before a field's name in an error.
};

}  // namespace game
