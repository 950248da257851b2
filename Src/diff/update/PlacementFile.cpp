// A record of the placement file:
//
//     header            18 fields
//     n                 then n change lines of 7 fields or more
//     n                 then n GUIDs, each of them perhaps empty
//     n                 then n member numbers, each of them perhaps empty
//     (any line)        parts it from the next record, and may be missing at the end of the file
#include "diff/update/PlacementFile.h"

#include "platform/host/Guid.h"
#include "platform/os/Files.h"
#include "toolkit/Text.h"

#include <algorithm>

using namespace toolkit;

namespace diff {
namespace {

using Fields = std::vector<std::string_view>;

constexpr std::size_t kHeaderFields = 18;
constexpr std::size_t kActionField = 5;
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
        Fields line = Peek();
        rest_.remove_prefix(std::min(LineLength() + 1, rest_.size()));
        return line;
    }

    /// The next line, left to be read.
    Fields Peek() const {
        std::string_view line = rest_.substr(0, LineLength());
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        return Split(line, ',');
    }

private:
    std::size_t LineLength() const { return std::min(rest_.find('\n'), rest_.size()); }

    std::string_view rest_;
};

bool IsEmpty(const Fields& line) {
    return line.size() == 1 && line.front().empty();
}

/// Whether the line begins a record, and so is none of the record before it. A change line may have as many fields,
/// but has its value's type where a header has its action.
bool BeginsRecord(const Fields& line) {
    return line.size() >= kHeaderFields &&
           Decode<PlacementAction>(line[kActionField], kActions) != PlacementAction::None;
}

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

/// The lines of one record after its header. A line of the wrong form damages the record; so does one that begins the
/// next record where this one still needs a line, and that line is left to be read.
class RecordReader {
public:
    RecordReader(LineReader& lines, PlacementFileRecord& record) : lines_(lines), record_(record) {}

    /// False when the file ended inside the record.
    bool Read() {
        ReadList([&](const Fields& line) {
            if (line.size() < kChangeFields) {
                return false;
            }
            record_.changes.push_back(ParseChange(line));
            return true;
        });
        ReadList([&](const Fields& line) {
            record_.elementGuids.emplace_back(line.front());
            return line.front().empty() || host::IsGuidText(line.front());
        });
        ReadList([&](const Fields& line) {
            record_.memberIndices.push_back(ParseInteger(line.front())); // an empty line gives 0
            return line.front().empty() || IsWholeNumber(line.front());
        });
        if (!cut_ && !lines_.AtEnd() && !Stops()) {
            lines_.Next(); // parts it from the next
        }
        return !cut_;
    }

private:
    /// Whether the record has no line left: the file has ended, or the next record begins.
    bool Stops() {
        if (lines_.AtEnd()) {
            cut_ = true;
        } else if (BeginsRecord(lines_.Peek())) {
            record_.damaged = true;
        } else {
            return false;
        }
        return true;
    }

    /// A count, then that many lines, each of which `take` takes, false when it is of the wrong form.
    template <typename Take>
    void ReadList(const Take& take) {
        if (ended_ || (ended_ = Stops())) {
            return;
        }
        const Fields countLine = lines_.Next();
        record_.damaged = record_.damaged || countLine.size() != 1 || !IsWholeNumber(countLine.front());
        for (std::int32_t count = ParseInteger(countLine.front()); count > 0; --count) {
            if ((ended_ = Stops())) {
                return;
            }
            record_.damaged = !take(lines_.Next()) || record_.damaged;
        }
    }

    LineReader& lines_;
    PlacementFileRecord& record_;
    bool ended_ = false; ///< by the end of the file or by the next record
    bool cut_ = false;
};

/// Lines between records that begin none. Empty ones, and one line on its own at the end of the file, are passed over;
/// any others stand where a header was lost, unless they are what is left of a damaged record.
void PassOverLinesBetweenRecords(LineReader& lines, std::vector<PlacementFileRecord>& records) {
    int filled = 0;
    while (!lines.AtEnd() && lines.Peek().size() < kHeaderFields) {
        filled += IsEmpty(lines.Next()) ? 0 : 1;
    }
    const bool headerLost = filled > 1 || (filled == 1 && !lines.AtEnd());
    if (headerLost && (records.empty() || !records.back().damaged)) {
        records.push_back({.damaged = true});
    }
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

PlacementFile ReadPlacementFile(const std::string& folder) {
    const std::string path = folder + "配置ファイル.txt";
    const auto text = os::ReadWholeFile(path);
    if (!text) {
        return {.state = os::PathExists(path) ? PlacementFileState::Unreadable : PlacementFileState::Missing};
    }
    PlacementFile file = {.state = PlacementFileState::Read};
    for (LineReader lines(*text); !lines.AtEnd();) {
        if (lines.Peek().size() < kHeaderFields) {
            PassOverLinesBetweenRecords(lines, file.records);
        } else if (!RecordReader(lines, file.records.emplace_back(ParseHeader(lines.Next()))).Read()) {
            return {.state = PlacementFileState::Cut};
        }
    }
    return file;
}

} // namespace diff
