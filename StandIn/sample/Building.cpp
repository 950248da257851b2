#include "sample/Building.h"

#include "sample/BuildingAnnex.h"
#include "sample/BuildingBars.h"
#include "sample/BuildingConcrete.h"
#include "sample/BuildingGate.h"
#include "sample/BuildingPanels.h"
#include "sample/BuildingSteel.h"
#include "sample/Materials.h"

namespace sample {

Frame MakeSampleFrame(const BuildingSize& size) {
    // Unequal spans and a taller ground story, so that a member in the wrong bay or on the wrong story shows.
    Frame frame{.baseDepth = 100};
    for (int span = 0; span < size.spansX; ++span) {
        frame.spansX.push_back(span % 2 == 0 ? 6000 : 7200);
    }
    for (int span = 0; span < size.spansY; ++span) {
        frame.spansY.push_back(span % 2 == 0 ? 6400 : 5400);
    }
    for (int story = 0; story < size.stories; ++story) {
        frame.storyHeights.push_back(story == 0 ? 4000 : 3500);
    }
    return frame;
}

Model MakeSampleBuilding(const BuildingSize& size) {
    const Frame frame = MakeSampleFrame(size);
    Model model;
    WriteFrame(model, frame);
    WriteMaterials(model);
    WriteStandards(model);
    const ConcreteFrame concrete = WriteBuildingConcrete(model, frame, size.everyShape);
    WriteBuildingBars(model, frame, concrete);
    WriteBuildingGate(model, frame);
    // Details are matched to members by their order, so members without bars come last.
    WriteBuildingPanels(model, frame, concrete);
    WriteBuildingAnnex(model, frame);
    WriteBuildingSteel(model, frame, size.everyShape);
    return model;
}

} // namespace sample
