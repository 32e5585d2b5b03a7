#include "CreationFailures.h"

#include <cerrno>

namespace verzano {

namespace {
constexpr std::size_t kListedFailures = 10;
}

FailureReason ReasonFor(const std::error_code& error) {
    switch (error.value()) {
        case EEXIST:
        case ENOTDIR:
            return FailureReason::FileInTheWay;
        case EACCES:
        case EPERM:
        case EROFS:
            return FailureReason::NoAccess;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return FailureReason::InvalidName;
        default:
            return FailureReason::SystemError;
    }
}

std::string ReasonText(const LineFailure& failure) {
    switch (failure.reason) {
        case FailureReason::FileInTheWay:
            return "同じ名前のファイルがあります";
        case FailureReason::NoAccess:
            return "アクセスが拒否されました";
        case FailureReason::InvalidName:
            return "名前が無効か長すぎます";
        case FailureReason::OutsideDestination:
            return "作成先フォルダの外を指しています";
        case FailureReason::SystemError:
            break;
    }
    return "システムエラー: " + failure.error.message();
}

std::string FailureReport(const std::vector<LineFailure>& failures) {
    // Built by appending: g++ 12 -O3 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string text = "作成できなかったフォルダが ";
    text.append(std::to_string(failures.size())).append(" 件あります。\n");
    for (std::size_t k = 0; k < failures.size() && k < kListedFailures; ++k) {
        const LineFailure& f = failures[k];
        text.append("\n").append(std::to_string(f.lineNumber)).append(" 行目: ").append(f.line);
        text.append(" (").append(ReasonText(f)).append(")");
    }
    if (failures.size() > kListedFailures) {
        text.append("\nほか ").append(std::to_string(failures.size() - kListedFailures));
        text.append(" 件");
    }
    return text;
}

}  // namespace verzano
