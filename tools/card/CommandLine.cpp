#include "tools/card/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/ParseRefusal.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

// CLI11's own words in the help, by the keys its formatter asks for.
void SayHelpWords(CLI::App& app) {
    const std::pair<const char*, const char*> labels[] = {
        {"Usage", TAVREL_TRANSLATE_NOOP("CardTool", "用法")},
        {"OPTIONS", TAVREL_TRANSLATE_NOOP("CardTool", "选项")},
        {"SUBCOMMAND", TAVREL_TRANSLATE_NOOP("CardTool", "命令")},
        {"SUBCOMMANDS", TAVREL_TRANSLATE_NOOP("CardTool", "命令")},
        {"Positionals", TAVREL_TRANSLATE_NOOP("CardTool", "参数")},
        {"REQUIRED", TAVREL_TRANSLATE_NOOP("CardTool", "必填")},
        {"Needs", TAVREL_TRANSLATE_NOOP("CardTool", "需要")},
        {"Excludes", TAVREL_TRANSLATE_NOOP("CardTool", "不能与之同用")},
        {"TEXT", TAVREL_TRANSLATE_NOOP("CardTool", "文字")},
        {"INT", TAVREL_TRANSLATE_NOOP("CardTool", "整数")},
    };
    for (const auto& [key, text] : labels) app.get_formatter()->label(key, Tr(text));
}

// A command line CLI11 refuses: its reason in the language spoken, then where to look.
std::string Refusal(const CLI::App*, const CLI::Error& e) {
    return "tavrel-card: " + ParseRefusalText(e.what()) + "\n" + Tr(TAVREL_TRANSLATE_NOOP("CardTool", "用 --help 查看用法。")) +
           "\n";
}

// The first word on the command line that is not an option of the program: the command.
std::string CommandWord(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--lang") {
            ++i;
            continue;
        }
        if (!arguments[i].starts_with("-")) return arguments[i];
    }
    return "";
}

// Says that `word` is no command, and which are; false when it is one (or none is given).
bool RefusedUnknownCommand(const CLI::App& app, const std::string& word) {
    if (word.empty()) return false;
    std::string names;
    for (const CLI::App* command : app.get_subcommands({})) {
        if (command->get_name() == word) return false;
        names += " " + command->get_name();
    }
    std::cerr << "tavrel-card: "
              << WithValue(Tr(TAVREL_TRANSLATE_NOOP("CardTool", "没有“%1”这个命令。命令有：")), word) << names
              << '\n';
    return true;
}

}  // namespace

void AddFolderArgument(CLI::App& command, std::string& folder) {
    command.add_option("FOLDER", folder, Tr(TAVREL_TRANSLATE_NOOP("CardTool", "卡的文件夹。")))->required();
}

void AddProgramArgument(CLI::App& command, std::string& program) {
    command
        .add_option("PROGRAM", program,
                    Tr(TAVREL_TRANSLATE_NOOP(
                        "CardTool", "程序：SCH01 ... SCH04、SPSCH01 ... SPSCH06（可带 .DAT，大小写均可）。")))
        ->required();
}

void AddDryRunFlag(CLI::App& command, bool& dryRun) {
    command.add_flag("--dry-run", dryRun,
                     Tr(TAVREL_TRANSLATE_NOOP("CardTool", "只说出会改变什么，不写入任何东西。")));
}

int RunCommandLine(std::vector<std::string> arguments, core::Language locale) {
    SpeakIn(LanguageAsked(arguments).value_or(locale));
    int exitCode = kExitClean;
    CLI::App app(Tr(TAVREL_TRANSLATE_NOOP("CardTool", "处理时程播放器 SD 卡文件夹中的文件。")),
                 "tavrel-card");
    SayHelpWords(app);
    // Said before any option is made, --help and --version included: each takes its group then.
    app.option_defaults()->group(Tr(TAVREL_TRANSLATE_NOOP("CardTool", "可用的选项")));
    app.set_help_flag("-h,--help", Tr(TAVREL_TRANSLATE_NOOP("CardTool", "显示这段帮助并退出。")));
    app.set_version_flag("--version", TAVREL_VERSION,
                         Tr(TAVREL_TRANSLATE_NOOP("CardTool", "显示版本号并退出。")));
    app.failure_message(Refusal);
    app.require_subcommand(1);
    // --lang may follow the command too: each command hands the options it does not know back.
    app.fallthrough();
    // Read before the parse (LanguageAsked); the parse checks that it names a language.
    std::string asked;
    app.add_option(
           "--lang", asked,
           Tr(TAVREL_TRANSLATE_NOOP("CardTool", "说哪种语言：zh（中文）或 en（英文）；不给时按区域设置。")))
        ->type_name(Tr(TAVREL_TRANSLATE_NOOP("CardTool", "文字")))
        ->check(CLI::IsMember({"zh", "en"}))
        ->configurable(false);
    for (const auto add :
         {AddCheckCommand, AddShowCommand, AddExportCommand, AddImportCommand, AddDiffCommand,
          AddHistoryCommand, AddRestoreCommand, AddShiftCommand, AddGenerateCommand, AddHolidaysCommand,
          AddPlanCommand}) {
        add(app, exitCode);
    }
    for (CLI::App* command : app.get_subcommands({})) {
        command->group(Tr(TAVREL_TRANSLATE_NOOP("CardTool", "可用的命令")));
        // A command's --help is made with it, before the options' group is said.
        command->get_help_ptr()->group(app.option_defaults()->get_group());
    }
    if (RefusedUnknownCommand(app, CommandWord(arguments))) return kExitFailed;
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& e) {
        // --help and --version end here too, with CLI11's success code.
        return app.exit(e) == 0 ? kExitClean : kExitFailed;
    }
    return exitCode;
}

}  // namespace cardtool
