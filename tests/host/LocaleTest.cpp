/*
 * Checks how `SystemLanguage` turns locale variables into the name of a language, with a map in
 * place of the real environment. `LC_ALL` goes before `LC_MESSAGES`, and that before `LANG`.
 */
#include <gmock/gmock.h>

#include <map>

#include "host/Locale.h"

namespace host {
namespace {

TEST(LocaleTest, LanguageComesFromTheFirstLocaleVariableThatIsSet) {
    // An empty variable counts as unset: with `LC_ALL` empty, `ko_KR` decides. The language code
    // ends at `_`, `.` or `@`, and one that is not known, such as `xx`, gives "Unknown".
    const std::pair<std::map<std::string, std::string>, std::string> cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "German"},
        {{{"LANG", "pt_BR"}}, "Portuguese"},
        {{{"LANG", "fr.UTF-8"}}, "French"},
        {{{"LANG", "sr@latin"}}, "Serbian"},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "en_GB"}}, "Japanese"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "en_GB"}}, "Korean"},
        {{{"LANG", "C.UTF-8"}}, "Unknown"},
        {{{"LANG", "POSIX"}}, "Unknown"},
        {{{"LANG", "xx_YY"}}, "Unknown"},
        {{}, "Unknown"},
    };
    for (const auto& [variables, language] : cases) {
        const auto lookup = [&variables](const char* name) {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(SystemLanguage(lookup), language) << testing::PrintToString(variables);
    }
}

}  // namespace
}  // namespace host
