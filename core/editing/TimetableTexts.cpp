#include <string>
#include <string_view>

#include "core/editing/DraftTexts.h"
#include "core/text/Catalogue.h"

namespace core {

namespace {

// `text` with `number` where `mark` ("%1", "%2") stands.
std::string WithNumber(std::string text, std::string_view mark, std::size_t number) {
    const auto at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(number));
    return text;
}

const char* TimetableSource(TimetableProblem problem) {
    switch (problem) {
    case TimetableProblem::TooFewFields:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：应写成“名称, 开始时间, 结束时间”，缺少字段。");
    case TimetableProblem::TooManyFields:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：只能有名称、开始时间和结束时间三个字段。");
    case TimetableProblem::BadTime:
        return TAVREL_TRANSLATE_NOOP("Draft",
                                     "第 %1 行：时间应写成 HH:MM 或 HH:MM:SS，在 00:00 到 23:59:59 之间。");
    case TimetableProblem::EndBeforeStart:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：结束时间早于开始时间。");
    case TimetableProblem::NotUtf8:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：不是 UTF-8 编码的文字。");
    case TimetableProblem::NoPeriods: return TAVREL_TRANSLATE_NOOP("Draft", "课表中没有任何一节课。");
    case TimetableProblem::TooLarge:
        return TAVREL_TRANSLATE_NOOP("Draft", "课表太大：最多读取 1048576 字节。");
    case TimetableProblem::TooManyPeriods: return TAVREL_TRANSLATE_NOOP("Draft", "课表最多只能有 512 节。");
    }
    return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：应写成“名称, 开始时间, 结束时间”，缺少字段。");
}

}  // namespace

const char* TimetableProblemTemplate(TimetableProblem problem) {
    return Say("Draft", TimetableSource(problem));
}

std::string TimetableErrorText(const TimetableError& error) {
    return WithNumber(TimetableProblemTemplate(error.problem), "%1", error.line);
}

const char* RowTextErrorTemplate(const RowTextError& error) {
    if (error.column == 0)
        return Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：这一行不是页面上能输入的定时。"));
    return Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行第 %2 列：这一列不能填这个值。"));
}

std::string RowTextErrorText(const RowTextError& error) {
    return WithNumber(WithNumber(RowTextErrorTemplate(error), "%1", error.line), "%2", error.column);
}

}  // namespace core
