/*
 * Turns the locale settings of the environment into an English language name. The first variable
 * that holds text decides, its language code is cut out, and the code is looked up in a fixed
 * table.
 */
#include "host/Locale.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace host {
namespace {

// Codes are compared whole and by case, so "DE" would not match. Several codes may share a name,
// as nb, nn and no do.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},   {"fi", "Finnish"},
    {"fo", "Faroese"},   {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},     {"hr", "Croatian"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},     {"nb", "Norwegian"},
    {"nl", "Dutch"},     {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"sr", "Serbian"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

}  // namespace

std::string SystemLanguage(const EnvironmentLookup& lookup) {
    // The order in which the C library looks for the language of messages.
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(variable);
        // An empty variable counts as unset. The first one with text wins even if its language is
        // unknown: LC_ALL=C with LANG=fr_FR gives "Unknown", not "French".
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // Drops territory, encoding and modifier: "pt_BR.UTF-8" leaves "pt" and "ca@valencia" leaves
    // "ca". With no separator the whole text stays.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    const auto found = std::ranges::find(kLanguages, code, &std::pair<std::string_view, const char*>::first);
    return found == std::end(kLanguages) ? "Unknown" : found->second;
}

}  // namespace host
