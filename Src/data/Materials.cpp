/*
 * Finds the names of the concrete, bar grades and steel grades that members use. Steel grades are
 * loaded when a `Materials` is built; concrete and bars are queried on the first question and
 * remembered. Their queries run from the general tables to the ones for single stories, and a
 * later answer replaces an earlier one. `ReadConcreteStrengths` stands apart and fills a global
 * table of numbered slots.
 */
#include "data/Materials.h"

#include "toolkit/Text.h"

#include <limits>

using namespace toolkit;

namespace data {

Table<ConcreteStrengthSlot> gConcreteStrengthSlots;

namespace {

// In a row for single stories, this number sets the general name, which serves the stories without
// a row of their own.
constexpr std::int32_t kEveryStory = -1;

/// A designation that occurs anywhere in this text, even a bare "13", is a standard bar.
constexpr std::string_view kStandardBars = "D10 D13 D16 D19 D22 D25 D29 D32 D35 D38 D41 D51";

/// Of a row that begins with FcShu and Fc.
std::string ReadConcreteName(const Row& row) {
    // The prefixes differ within two characters, so at most one suffix is added: kind "L1" with
    // strength 24 gives "Fc24(軽量1)".
    constexpr std::pair<std::string_view, const char*> kSuffixes[] = {
        {"L1", "(軽量1)"}, {"L2", "(軽量2)"}, {"S1", "(特殊1)"}, {"S2", "(特殊2)"}, {"S3", "(特殊3)"},
    };
    const std::string kind = row.Text(0);
    std::string name = Format("Fc%.0f", row.Real(1));
    for (const auto& [prefix, suffix] : kSuffixes) {
        if (kind.starts_with(prefix)) {
            name += suffix;
        }
    }
    return name;
}

void MapSteelGrade(const Row& row, std::string& grade) {
    grade = TrimField(row.Text(1)) + TrimField(row.Text(2));
}

/// The tables' column BarIti.
std::string_view GetPositionCode(MemberCode member, BarPosition position) {
    // This and `GetDirectionCode` compare members by size, so they depend on the order of the
    // values in `MemberCode`. A new value in the wrong place would get the wrong code.
    if (member >= MemberCode::Slab) {
        return "A";
    }
    if (position == BarPosition::Other) {
        return "O";
    }
    // Shear bars of a foundation are filed under "M" like main bars.
    return position == BarPosition::Shear && member != MemberCode::Foundation ? "S" : "M";
}

/// The tables' column BarDirc.
std::string_view GetDirectionCode(const MaterialUse& use) {
    // Only members from `FoundationGirder` up to, but not including, `Wall` are told apart by
    // direction.
    if (use.member < MemberCode::FoundationGirder || use.member >= MemberCode::Wall) {
        return "A";
    }
    return use.alongY ? "Y" : "X";
}

template <typename Answers, typename Query>
const auto& Remember(Answers& answers, const typename Answers::key_type& question, const Query& query) {
    // The query runs only for a new question. An empty answer is remembered too, so a fruitless
    // search is not repeated.
    const auto known = answers.find(question);
    return (known != answers.end() ? known : answers.emplace(question, query()).first)->second;
}

} // namespace

std::int32_t StoryBelow(std::int32_t level) {
    // Story k stands on level k, so level 3 gives story 2. The lowest integer is returned as it
    // is, because subtracting from it would overflow.
    return level > std::numeric_limits<std::int32_t>::min() ? level - 1 : level;
}

void ReadConcreteStrengths(const Database& database) {
    constexpr std::int32_t kSlotCount = 20;
    constexpr double kLargest = std::numeric_limits<float>::max();
    gConcreteStrengthSlots = {};
    // The slots start out empty, so one without a row does not keep its value from an earlier
    // import.
    gConcreteStrengthSlots.Resize(kSlotCount);
    database.ForEachRow("SELECT * FROM [MateFc]", [&](const Row& row) {
        if (const std::int32_t slot = row.Integer(1); gConcreteStrengthSlots.Contains(slot)) {
            // Converting a double beyond the range of float is undefined, so 1e39 is first cut to
            // about 3.4e38.
            const double value = std::clamp(row.Real(3), -kLargest, kLargest);
            gConcreteStrengthSlots.Edit(slot) = {row.Text(2), static_cast<float>(value)};
        }
    });
}

Materials::Materials(const Database& database)
    : database_(database), steelGrades_(database, "SELECT * FROM KOZAI", {"MM"}, MapSteelGrade) {}

std::string Materials::GetConcreteStrengthName(const MaterialUse& use) {
    // The story is not part of the remembered question: one round of queries per member kind
    // serves every story, and `Get` then picks the name.
    return Remember(concretes_, use.member, [&] { return QueryConcrete(use.member); }).Get(use.story);
}

std::string Materials::GetRebarGradeName(const MaterialUse& use, BarPosition position, std::string_view barSpec) {
    const std::string spec = TrimField(barSpec);
    if (spec.empty()) {
        return {};
    }
    // "D13" is found in the list, while "S13" is not and goes to the special bars, whose grade
    // depends on neither member nor story.
    if (kStandardBars.find(spec) == std::string_view::npos) {
        return Remember(specialBars_, spec, [&] { return QuerySpecialBar(spec); });
    }
    const BarKey bar = {use.member, GetPositionCode(use.member, position), GetDirectionCode(use), spec};
    return Remember(standardBars_, bar, [&] { return QueryStandardBar(bar); }).Get(use.story);
}

std::string Materials::LookUpSteelGrade(std::int32_t materialNo) const {
    const auto rows = steelGrades_.Find(materialNo);
    // Zero, negative and unknown numbers give an empty grade; of several rows with one number, the
    // first counts.
    return materialNo > 0 && !rows.empty() ? rows.front().record : std::string();
}

// A row without a story number is ignored.
void Materials::NameByStory::SetForStory(std::optional<std::int32_t> story, std::string name) {
    if (story) {
        (*story == kEveryStory ? general : ofStory[*story]) = std::move(name);
    }
}

const std::string& Materials::NameByStory::Get(std::int32_t story) const {
    const auto found = ofStory.find(story);
    return found != ofStory.end() ? found->second : general;
}

Materials::NameByStory Materials::QueryConcrete(MemberCode member) const {
    NameByStory names = {.general = "Fc0"};
    const auto takeGeneral = [&](const Row& row) { names.general = ReadConcreteName(row); };
    const auto takeForStory = [&](const Row& row) { names.SetForStory(row.Key(2), ReadConcreteName(row)); };
    const std::string condition = Format("Buzai=%d", static_cast<int>(member));

    // Each query may overwrite the one before. If the active table gives Fc24, MATESTD Fc27 and
    // MATEZS Fc30 for story 3, then story 3 gets Fc30 and the others Fc27. With no row at all,
    // "Fc0" remains.
    database_.ForEachRow("SELECT T2.FcShu, T2.Fc FROM MateFcCtrl T1, MateFc T2 "
                         "WHERE T1.UseFlag='1' and T1.TblID=T2.TblID and T2." +
                             condition,
                         takeGeneral);
    database_.ForEachRow("SELECT FcShu, Fc FROM MATESTD WHERE " + condition, takeGeneral);
    // These two kinds keep their general name on every story.
    if (member != MemberCode::ColumnBaseWrap && member != MemberCode::FoundationColumn) {
        database_.ForEachRow("SELECT FcShu, Fc, Sou FROM MATEZS WHERE " + condition, takeForStory);
    }
    return names;
}

Materials::NameByStory Materials::QueryStandardBar(const BarKey& bar) const {
    const auto& [member, position, direction, spec] = bar;
    NameByStory names;
    const auto takeGeneral = [&](const Row& row) { names.general = TrimField(row.Text(0)); };
    const auto takeForStory = [&](const Row& row) { names.SetForStory(row.Key(1), TrimField(row.Text(0))); };
    const std::string condition =
        Format("T2.Buzai=%d and T2.BarIti=? and T2.BarDirc=? and T2.BarKei=?", static_cast<int>(member));
    // Must follow the order of the question marks in `condition`. The three queries below name
    // their table T2 so that this one condition fits them all; without a matching row the grade
    // stays empty.
    const std::initializer_list<std::string_view> texts = {position, direction, spec};

    database_.ForEachRow("SELECT T2.BarMate FROM MateTkCtrl T1, MateTk T2 "
                         "WHERE T1.UseFlag='1' and T1.TblID=T2.TblID and " +
                             condition,
                         takeGeneral, texts);
    database_.ForEachRow("SELECT BarMate FROM MATETKSTD T2 WHERE " + condition, takeGeneral, texts);
    database_.ForEachRow("SELECT BarMate, Sou FROM MATETKZS T2 WHERE " + condition, takeForStory, texts);
    return names;
}

// Splits the text at its first digit, so "S13" is looked up as "S" and "13". Without a digit the
// whole text is the first part and the second is empty; limiting the position to the size keeps
// `substr` from throwing.
std::string Materials::QuerySpecialBar(std::string_view barSpec) const {
    // No second byte of a character is a digit.
    const std::size_t sizeStart = std::min(barSpec.find_first_of("0123456789"), barSpec.size());
    std::string name;
    database_.ForEachRow("SELECT Mate FROM HIGHBAR WHERE KeiM=? and KeiS=?",
                         [&](const Row& row) { name = TrimField(row.Text(0)); },
                         {barSpec.substr(0, sizeStart), barSpec.substr(sizeStart)});
    return name;
}

} // namespace data
