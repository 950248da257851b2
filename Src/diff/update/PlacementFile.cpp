// A record of the placement file:
//
//     header            18 fields
//     n                 then n change lines of 7 fields or more
//     n                 then n GUIDs
//     n                 then n member numbers
//     (any line)
#include "diff/update/PlacementFile.h"

#include "platform/os/Files.h"
#include "toolkit/Text.h"

#include <algorithm>

using namespace toolkit;

namespace diff {
namespace {

using Fields = std::vector<std::string_view>;

constexpr std::size_t kHeaderFields = 18;
constexpr std::size_t kChangeFields = 7;

// Each in the order of its codes. Any other text stands for the code after the last.
constexpr std::string_view kMemberKinds[] = {"柱", "梁", "小梁", "ブレース", "壁", "スラブ"};
constexpr std::string_view kActions[] = {"変更", "追加", "削除"};
constexpr std::string_view kStructureKinds[] = {"RC", "S", "基礎", "杭"};
constexpr std::string_view kCategories[] = {
    "断面寸法", "配筋情報", "鉄骨強度", "XY座標", "レベル", "符号", "回転", "コンクリート", "かぶり", "継手", "その他",
};

/// Digits, perhaps signed, perhaps with blanks around them.
bool IsWholeNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, last - first + 1);
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

template <typename Code, std::size_t Count>
Code Decode(std::string_view text, const std::string_view (&texts)[Count]) {
    return static_cast<Code>(std::find(texts, texts + Count, text) - texts);
}

class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    /// Past the end, an empty line.
    Fields Next() {
        const std::size_t length = std::min(rest_.find('\n'), rest_.size());
        std::string_view line = rest_.substr(0, length);
        rest_.remove_prefix(std::min(length + 1, rest_.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        return Split(line, ',');
    }

    /// A count and then that many lines, or as many as there are. False when the count was no whole number, or
    /// fewer lines came.
    template <typename Take>
    bool ReadList(const Take& take) {
        const Fields countLine = Next();
        std::int32_t count = ParseInteger(countLine.front());
        const bool wellFormed = countLine.size() == 1 && IsWholeNumber(countLine.front());
        for (; count > 0 && !AtEnd(); --count) {
            take(Next());
        }
        return wellFormed && count <= 0;
    }

private:
    std::string_view rest_;
};

/// Fields 0, 1, 3 and 4 mean something to the comparison program only.
PlacementFileRecord ParseHeader(const Fields& fields) {
    const auto flag = [&](std::size_t field) { return fields[field] == "1"; };
    return {
        .memberKind = Decode<PlacementMemberKind>(fields[2], kMemberKinds),
        .action = Decode<PlacementAction>(fields[5], kActions),
        .applySymbol = flag(6),
        .applyPosition = flag(7),
        .applyLevel = flag(8),
        .applyRotation = flag(9),
        .applyConcrete = flag(10),
        .applyCover = flag(11),
        .applyJoint = flag(12),
        .applyAdd = flag(13),
        .applyDelete = flag(14),
        .applySection = flag(15),
        .applyReinforcement = flag(16),
        .applySteelGrade = flag(17),
    };
}

/// So do field 4 and those after field 6.
PlacementChange ParseChange(const Fields& fields) {
    return {
        .structureKind = Decode<PlacementStructureKind>(fields[0], kStructureKinds),
        .category = Decode<ChangeCategory>(fields[1], kCategories),
        .name = std::string(fields[2]),
        .value = std::string(fields[3]),
        .valueType = std::string(fields[5]),
        .ignored = fields[6] == "1",
    };
}

void ReadLists(LineReader& lines, PlacementFileRecord& record) {
    const bool changesComplete = lines.ReadList([&](const Fields& fields) {
        if (fields.size() >= kChangeFields) {
            record.changes.push_back(ParseChange(fields));
        } else {
            record.damaged = true;
        }
    });
    const bool guidsComplete =
        lines.ReadList([&](const Fields& fields) { record.elementGuids.emplace_back(fields.front()); });
    const bool membersComplete =
        lines.ReadList([&](const Fields& fields) { record.memberIndices.push_back(ParseInteger(fields.front())); });
    record.damaged = record.damaged || !changesComplete || !guidsComplete || !membersComplete;
}

} // namespace

bool PlacementFileRecord::Applies(const PlacementChange& change) const {
    // In the order of `ChangeCategory`.
    const bool flags[] = {
        applySection,  applyReinforcement, applySteelGrade, applyPosition, applyLevel,     applySymbol,
        applyRotation, applyConcrete,      applyCover,      applyJoint,    /*Other*/ true, /*Unknown*/ false,
    };
    return !change.ignored && flags[static_cast<std::size_t>(change.category)];
}

const PlacementChange* PlacementFileRecord::FindChange(std::string_view name) const {
    const auto found = std::ranges::find(changes, name, &PlacementChange::name);
    return found != changes.end() ? &*found : nullptr;
}

std::optional<std::string> ReadSettingsFile(const std::string& folder) {
    const auto text = os::ReadWholeFile(folder + "設定ファイル.txt");
    if (!text) {
        return std::nullopt;
    }
    std::string conversionFileName;
    for (LineReader lines(*text); !lines.AtEnd();) {
        if (const Fields fields = lines.Next(); fields.size() >= 2 && fields[0] == "変換ファイル") {
            conversionFileName = fields[1];
        }
    }
    return conversionFileName;
}

std::vector<PlacementFileRecord> ReadPlacementFile(const std::string& folder) {
    const std::string text = os::ReadWholeFile(folder + "配置ファイル.txt").value_or("");
    std::vector<PlacementFileRecord> records;
    for (LineReader lines(text); !lines.AtEnd();) {
        if (const Fields header = lines.Next(); header.size() >= kHeaderFields) {
            ReadLists(lines, records.emplace_back(ParseHeader(header)));
            lines.Next(); // parts the records
        }
    }
    return records;
}

} // namespace diff
