/*
 * Rewords a CLI11 parse error by trying a fixed list of regular expressions in order and filling
 * the groups of the first full match into that pattern's translated sentence.
 */
#include "tools/card/ParseRefusal.h"

#include <regex>

#include "tools/card/CardSource.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

// One kind of reason CLI11 gives (its own words in CLI/Error.hpp and CLI/Validators.hpp), and
// the sentence it becomes: %1, %2... are the pattern's groups in order.
struct ReasonPattern {
    const char* pattern;
    const char* sentence;
};

// Order matters because the first full match wins: "A subcommand is required" must come before
// "(.+) is required", which would otherwise match it with group 1 "A subcommand".
const ReasonPattern kReasons[] = {
    {"A subcommand is required", TAVREL_TRANSLATE_NOOP("CardTool", "没有给出命令。")},
    {"(.+) is required", TAVREL_TRANSLATE_NOOP("CardTool", "缺少 %1。")},
    {"The following arguments? (?:was|were) not expected: (.+)",
     TAVREL_TRANSLATE_NOOP("CardTool", "多出了这些参数：%1")},
    {"Could not convert: (\\S+) = (.*)", TAVREL_TRANSLATE_NOOP("CardTool", "%1 的值“%2”不是所需的形式。")},
    {"The value (.+) is not an allowed value for (.+)",
     TAVREL_TRANSLATE_NOOP("CardTool", "%2 的值“%1”不是所需的形式。")},
    {"(\\S+): (.*) not in \\{(.*)\\}", TAVREL_TRANSLATE_NOOP("CardTool", "%1 只能是 %3 之一，不能是“%2”。")},
    {"(\\S+): \\d+ required \\S+ missing", TAVREL_TRANSLATE_NOOP("CardTool", "%1 后面缺少它的值。")},
    {"Expected (?:exactly|at least) \\d+ arguments? to (\\S+), got \\d+",
     TAVREL_TRANSLATE_NOOP("CardTool", "%1 后面的值的个数不对。")},
    {"(\\S+): too many inputs for a flag", TAVREL_TRANSLATE_NOOP("CardTool", "%1 后面不能带值。")},
    {"(\\S+) requires (\\S+)", TAVREL_TRANSLATE_NOOP("CardTool", "%1 要和 %2 一起用。")},
    {"(\\S+) excludes (\\S+)", TAVREL_TRANSLATE_NOOP("CardTool", "%1 不能和 %2 一起用。")},
};

}  // namespace

std::string ParseRefusalText(const std::string& reason) {
    for (const ReasonPattern& known : kReasons) {
        std::smatch groups;
        // regex_match requires the whole reason to match, not just a part of it; each pattern is
        // compiled again on every call.
        if (!std::regex_match(reason, groups, std::regex(known.pattern))) continue;
        std::string sentence = Tr(known.sentence);
        // Group i fills placeholder %i, so "--add excludes --replace" gives %1 = "--add" and %2 =
        // "--replace" in the "cannot be used together" sentence.
        for (std::size_t i = 1; i < groups.size(); ++i)
            sentence = WithValue(sentence, groups[i].str(), "%" + std::to_string(i));
        return sentence;
    }
    // No pattern matched: CLI11's own words go in whole as %1.
    return WithValue(Tr(TAVREL_TRANSLATE_NOOP("CardTool", "命令行有误：%1")), reason);
}

}  // namespace cardtool
