/*
 * Holds the project's elements and attributes and takes back whole undo steps. An element keeps
 * its slot for good: deleting empties the slot and undo refills it, so the slot numbers in the
 * GUID map and the undo steps stay valid. Add, Edit, Delete and PutAttribute save the former state
 * first if a step is open; changes made outside a step cannot be undone.
 */
#include "host/Project.h"

#include "host/Refusal.h"

using namespace host;

namespace standin {

const Attribute* AttributeList::Find(std::int32_t index) const {
    const auto found = attributes_.find(index);
    return found != attributes_.end() ? &found->second : nullptr;
}

std::int32_t AttributeList::IndexOf(const std::string& name) const {
    const auto found = indices_.find(name);
    return found != indices_.end() ? found->second : 0;
}

void AttributeList::Put(std::int32_t index, std::optional<Attribute> attribute) {
    if (const Attribute* old = Find(index)) {
        // The old name goes first, so a renamed attribute is no longer found under it. It has to
        // be read before the entry that holds it is erased.
        indices_.erase(old->name);
        attributes_.erase(index);
    }
    if (attribute) {
        indices_[attribute->name] = index;
        attributes_[index] = std::move(*attribute);
    }
}

const AttributeList& Project::Attributes(HostAttributeType type) const {
    // One shared empty list lets a type without attributes return a valid reference.
    static const AttributeList none;
    const auto found = attributes_.find(type);
    return found != attributes_.end() ? found->second : none;
}

void Project::PutAttribute(HostAttributeType type, std::int32_t index, Attribute attribute) {
    if (inUndoStep_) {
        const Attribute* old = Attributes(type).Find(index);
        // The reversal owns a copy of the old value; an empty one makes Put remove the attribute.
        // It calls Put directly, so undoing notes nothing new.
        undoSteps_.back().attributeReversals.emplace_back(
            [type, index, before = old != nullptr ? std::optional(*old) : std::nullopt](Project& project) {
                project.attributes_[type].Put(index, before);
            });
    }
    attributes_[type].Put(index, std::move(attribute));
}

std::int32_t Project::AddAttribute(HostAttributeType type, Attribute attribute) {
    // Gaps are not filled: after indices 1, 2 and 5 comes 6, and the first attribute of a type
    // gets 1.
    const std::int32_t index = Attributes(type).HighestIndex() + 1;
    PutAttribute(type, index, std::move(attribute));
    if (type == HostAttributeType::Layer) {
        // Works on a copy, because PutAttribute erases and reinserts entries of the list being
        // walked.
        auto combinations = Attributes(HostAttributeType::LayerCombination).All();
        for (auto& [number, combination] : combinations) {
            combination.layers.push_back({index, kLayerHiddenFlag});
            PutAttribute(HostAttributeType::LayerCombination, number, std::move(combination));
        }
    }
    return index;
}

std::vector<const Element*> Project::Elements() const {
    std::vector<const Element*> elements;
    for (const Slot& slot : slots_) {
        if (slot.element) {
            elements.push_back(slot.element.get());
        }
    }
    return elements;
}

const Element* Project::Find(const API_Guid& guid) const {
    const auto found = slotsByGuid_.find(guid);
    return found != slotsByGuid_.end() ? slots_[found->second].element.get() : nullptr;
}

const std::string& Project::LayerOf(const Element& element) const {
    // Throws when the element's layer index is not among the layers.
    return Attributes(HostAttributeType::Layer).All().at(element.record.layer).name;
}

API_Guid Project::Add(Element element) {
    API_Guid& guid = element.record.guid;
    // A given GUID is kept unless it is taken, and that of a deleted element still counts as
    // taken.
    while (guid.IsNull() || slotsByGuid_.contains(guid)) {
        guid = {0x5A524B0000004000, 0x8000000000000000 + ++guidsGiven};
    }
    if (const auto* opening = std::get_if<HostOpening>(&element.record.fields)) {
        openingsByWall_[opening->owner].push_back(guid);
    }
    if (element.group != 0) {
        membersByGroup_[element.group].push_back(guid);
    }
    slotsByGuid_[guid] = slots_.size();
    slots_.emplace_back();
    // Noted while the slot is still empty, so undoing the step empties it again.
    NoteChange(slots_.size() - 1);
    slots_.back().element = std::make_unique<Element>(std::move(element));
    return slots_.back().element->record.guid;
}

Element& Project::Edit(const API_Guid& guid) {
    const std::size_t slot = SlotOf(guid);
    // The state is saved before the caller gets the reference. Fetch a new reference in each undo
    // step; changes through an older one are not noted.
    NoteChange(slot);
    return *slots_[slot].element;
}

void Project::Delete(const API_Guid& guid) {
    if (const auto owned = openingsByWall_.find(guid); owned != openingsByWall_.end()) {
        for (const API_Guid& opening : owned->second) {
            // The list may still name openings deleted earlier, which SlotOf would refuse.
            if (Find(opening) != nullptr) {
                Delete(opening);
            }
        }
    }
    const std::size_t slot = SlotOf(guid);
    NoteChange(slot);
    slots_[slot].element.reset();
}

void Project::Group(std::span<const API_Guid> guids) {
    // Group numbers are not reused, since dissolved groups keep their entry in the map.
    const std::int32_t group = membersByGroup_.empty() ? 1 : membersByGroup_.rbegin()->first + 1;
    membersByGroup_[group].assign(guids.begin(), guids.end());
    for (const API_Guid& guid : guids) {
        Edit(guid).group = group;
    }
}

void Project::Ungroup(const API_Guid& guid) {
    const Element* element = Find(guid);
    if (element == nullptr || element->group == 0) {
        return;
    }
    // Copied, because the loop sets this element's own group to 0 along the way.
    const std::int32_t group = element->group;
    for (const API_Guid& member : membersByGroup_[group]) {
        // A member that has since joined another group is still listed here and must keep its new
        // number.
        if (const Element* other = Find(member); other != nullptr && other->group == group) {
            Edit(member).group = 0;
        }
    }
}

void Project::BeginUndoStep() {
    undoSteps_.emplace_back();
    // The new number makes the marks of earlier steps stale. It starts at 1, so a slot's initial 0
    // matches no step.
    ++stepNumber_;
    inUndoStep_ = true;
}

void Project::EndUndoStep() {
    inUndoStep_ = false;
}

bool Project::Undo() {
    if (undoSteps_.empty()) {
        return false;
    }
    UndoStep& step = undoSteps_.back();
    for (auto& [slot, before] : step.elements) {
        slots_[slot].element = std::move(before);
    }
    // Attributes may have several reversals, so the latest runs first: after A became B and then
    // C, undo puts back B, then A. Elements are noted once per step and need no order.
    for (; !step.attributeReversals.empty(); step.attributeReversals.pop_back()) {
        step.attributeReversals.back()(*this);
    }
    undoSteps_.pop_back();
    return true;
}

std::size_t Project::SlotOf(const API_Guid& guid) const {
    const auto found = slotsByGuid_.find(guid);
    Require(found != slotsByGuid_.end() && slots_[found->second].element, "unknown element");
    return found->second;
}

// Must run before the change. Only the first change in a step is saved; a later copy would hold a
// state from the middle of the step, and undo would restore that.
void Project::NoteChange(std::size_t slot) {
    Slot& changed = slots_[slot];
    if (inUndoStep_ && changed.notedInStep != stepNumber_) {
        changed.notedInStep = stepNumber_;
        undoSteps_.back().elements.emplace_back(slot, changed.element ? std::make_unique<Element>(*changed.element)
                                                                      : nullptr);
    }
}

} // namespace standin
