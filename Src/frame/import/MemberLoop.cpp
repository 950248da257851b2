/*
 * Finds a builder for each member by its kind in one table, which also names the settings switch
 * and the progress step that go with it. CreateMembers runs a pass, RunPass walks the members by
 * number and filters them, and BuildMember calls the builder and turns its result into an outcome.
 * BuildMember looks at neither the settings nor the solids, so those filters hold only for the
 * loop. The profile pass has to come before the element pass, which relies on the profiles.
 */
#include "frame/import/MemberLoop.h"

#include "concrete/Builders.h"
#include "data/Members.h"
#include "frame/context/Progress.h"
#include "frame/context/Tally.h"
#include "frame/project/Stories.h"
#include "steel/Braces.h"
#include "steel/Columns.h"
#include "steel/Girders.h"
#include "steel/Posts.h"
#include "steel/SmallBeams.h"

#include <algorithm>

using namespace concrete;
using namespace context;
using namespace data;
using namespace project;

namespace frame {
namespace {

struct Builder {
    MemberKind kind;
    Switch ConversionSettings::*included;
    ProgressStep step;
    // One of the two.
    bool (*buildConcrete)(std::int32_t member);
    bool (*buildSteel)(std::int32_t member, BuildPass pass);
};

using Settings = ConversionSettings;

/// Wall openings are not here: they are built with their wall.
const std::vector<Builder> kBuilders = {
    // Concrete
    {MemberKind::Foundation, &Settings::includeFoundations, ProgressStep::Foundations, BuildFoundation},
    {MemberKind::Pile, &Settings::includePiles, ProgressStep::Piles, BuildPile},
    {MemberKind::ColumnBaseWrap, &Settings::includeBaseWraps, ProgressStep::BaseWraps, BuildColumnBaseWrap},
    {MemberKind::FoundationColumn, &Settings::includeColumns, ProgressStep::FoundationColumns, BuildRcColumn},
    {MemberKind::RcColumn, &Settings::includeColumns, ProgressStep::Columns, BuildRcColumn},
    {MemberKind::RcPost, &Settings::includePosts, ProgressStep::Posts, BuildRcPost},
    {MemberKind::RcGirder, &Settings::includeGirders, ProgressStep::Girders, BuildRcGirder},
    {MemberKind::RcBeam, &Settings::includeSmallBeams, ProgressStep::SmallBeams, BuildRcBeam},
    {MemberKind::Wall, &Settings::includeWalls, ProgressStep::Walls, BuildWall},
    {MemberKind::Slab, &Settings::includeSlabs, ProgressStep::Slabs, BuildSlab},

    // Steel
    {MemberKind::SteelColumn, &Settings::includeColumns, ProgressStep::Columns, nullptr, steel::BuildSteelColumn},
    {MemberKind::SteelGirder, &Settings::includeGirders, ProgressStep::Girders, nullptr, steel::BuildSteelGirder},
    {MemberKind::SteelBeam, &Settings::includeSmallBeams, ProgressStep::SmallBeams, nullptr, steel::BuildSteelBeam},
    {MemberKind::Brace, &Settings::includeBraces, ProgressStep::Braces, nullptr, steel::BuildBrace},
    {MemberKind::SteelPost, &Settings::includePosts, ProgressStep::Posts, nullptr, steel::BuildSteelPost},
};

// Gives null for a kind without a row, such as a wall opening, and for a concrete kind in the
// profile pass, as only steel builders register profiles.
const Builder* FindBuilder(MemberKind kind, BuildPass pass) {
    const auto found = std::ranges::find(kBuilders, kind, &Builder::kind);
    return found != kBuilders.end() && (pass == BuildPass::Elements || found->buildSteel != nullptr) ? &*found
                                                                                                     : nullptr;
}

bool RunPass(BuildPass pass) {
    for (std::int32_t member = 1; member <= gMembers.Count(); ++member) {
        const Builder* builder = FindBuilder(gMembers[member].kind, pass);
        // The null test has to come first, as the last test reads the switch through the builder.
        if (builder == nullptr || gMembers[member].solidCount == 0 ||
            !(gConversionSettings.*builder->included).IsOne()) {
            continue;
        }
        const ProgressStep step = pass == BuildPass::Profiles ? ProgressStep::CreateProfiles : builder->step;
        // Progress follows member numbers, not members built, so it jumps over those that were
        // filtered out.
        UpdateProgress(step, member, gMembers.Count());
        if (BuildMember(member, pass) == MemberOutcome::Stopped) {
            return false;
        }
    }
    return true;
}

} // namespace

MemberOutcome BuildMember(std::int32_t member, BuildPass pass) {
    StartMember();
    bool goOn = true;
    try {
        const Builder* builder = FindBuilder(gMembers[member].kind, pass);
        if (builder == nullptr) {
            return MemberOutcome::Finished;
        }
        goOn = builder->buildSteel != nullptr ? builder->buildSteel(member, pass) : builder->buildConcrete(member);
    } catch (const IndexError&) {
        // Only this member's data is at fault.
        if (pass == BuildPass::Elements) {
            // Steel members go through both passes; counting in the profile pass too would count
            // one member twice.
            CountFailure();
        }
        return MemberOutcome::Lost;
    }
    // False means that the builder gave up without counting the member, so the count is made here,
    // once.
    if (!goOn) {
        if (pass == BuildPass::Elements) {
            CountFailure();
        }
        return MemberOutcome::Stopped;
    }
    // A builder can return true and still have lost an element, which the flag reset by
    // StartMember tells.
    return HasLostAnElement() ? MemberOutcome::Lost : MemberOutcome::Finished;
}

bool CreateMembers(BuildPass pass) {
    if (pass == BuildPass::Profiles) {
        RunPass(pass); // a member whose profile is missing fails in the element pass
        return true;
    }
    if (!GoToStory(1)) {
        return false;
    }
    const bool completed = RunPass(pass);
    // The call stands first so that the project returns to story 1 even after a pass that stopped
    // early.
    return GoToStory(1) && completed;
}

} // namespace frame
