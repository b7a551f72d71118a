#pragma once

#include <string>

namespace tools {

/// The path of something that the build has put beside the running program.
std::string BesideProgram(const std::string& name);

/// A fresh folder that is removed again with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

}  // namespace tools
