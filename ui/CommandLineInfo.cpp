/*
 * Answers the help and version options before a window opens. The arguments are scanned in order
 * and the first match prints its text and ends the scan, with the result of the printing as exit
 * status; without a match the caller gets an empty optional.
 */
#include "ui/CommandLineInfo.h"

#include "i18n/Messages.h"

#include <cstdio>
#include <string_view>

namespace verzano::ui {

namespace {

int Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    // A help text that did not arrive is no success.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

std::optional<int> AnswerInfoOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Whatever follows "--" is not an option: "verzano -- --help" returns nothing here, so the
        // window opens.
        if (argument == "--") {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            // The language must be set before Tr looks the text up; the version line is not
            // translated and needs none.
            i18n::UseLanguage(i18n::LanguageOfLocale());
            return Print(i18n::Tr(
                "verzano",
                "Usage: verzano [OPTION]... [LIST.txt]...\n"
                "Opens the window of Verzano, which creates many folders at once from a list of\n"
                "relative paths, one per line. Each LIST whose name ends in .txt (in any case) is\n"
                "loaded in order; the last one stays in the editor. Lists are read as UTF-8,\n"
                "UTF-16 with a byte-order mark, or Shift-JIS (CP932), and saved the same way.\n"
                "\n"
                "      --help     display this help and exit\n"
                "      --version  output version information and exit\n"
                "\n"
                "The window speaks Japanese and needs a graphical display. F1 opens the user\n"
                "guide, Readme.txt, beside the program or with its installed documentation.\n"
                "'verzano-cli' does the same work without a window.\n"));
        }
        if (argument == "--version") {
            return Print("verzano (Verzano) " VERZANO_VERSION "\n");
        }
    }
    return std::nullopt;
}

}  // namespace verzano::ui
