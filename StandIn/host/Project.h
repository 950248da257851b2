// The project that the stand-in host keeps in memory. Texts are UTF-8, lengths metres and angles radians.
#pragma once

#include "host/Element.h"
#include "host/Stories.h"
#include "platform/host/Attributes.h"

#include <functional>
#include <span>

namespace standin {

struct Attribute {
    std::string name;
    std::int16_t flags = 0;
    host::HostProfileUse use;                      ///< of a profile
    std::optional<host::ProfileVectorImage> image; ///< of a profile
    std::vector<host::HostSkin> skins;             ///< of a composite
    std::vector<host::HostLayerState> layers;      ///< of a layer combination
};

/// The attributes of one type, by index.
class AttributeList {
public:
    const std::map<std::int32_t, Attribute>& All() const { return attributes_; }
    std::int32_t HighestIndex() const { return attributes_.empty() ? 0 : attributes_.rbegin()->first; }

    const Attribute* Find(std::int32_t index) const;
    /// 0 when there is no such name.
    std::int32_t IndexOf(const std::string& name) const;

    /// Nothing removes the attribute.
    void Put(std::int32_t index, std::optional<Attribute> attribute);

private:
    std::map<std::int32_t, Attribute> attributes_;
    std::unordered_map<std::string, std::int32_t> indices_;
};

struct ClassificationItem {
    std::string id;
    std::int32_t system = 1;
    std::int32_t parent = 0; ///< its number in the project's list, from 1; 0 for a root
};

/// Elements and attributes change through its functions, which note in the open undo step what they change.
class Project {
public:
    Stories stories;
    std::int16_t currentStory = 0;
    std::array<std::string, 16> info;
    std::vector<ClassificationItem> classificationItems;
    std::vector<std::string> propertyDefinitions;
    std::uint64_t guidsGiven = 0;

    const AttributeList& Attributes(host::HostAttributeType type) const;
    void PutAttribute(host::HostAttributeType type, std::int32_t index, Attribute attribute);
    /// Gives the new index. A new layer starts out hidden in every layer combination.
    std::int32_t AddAttribute(host::HostAttributeType type, Attribute attribute);

    /// In the order of their creation.
    std::vector<const Element*> Elements() const;
    const Element* Find(const host::API_Guid& guid) const;
    const std::string& LayerOf(const Element& element) const;

    /// Gives the element a GUID unless it has one.
    host::API_Guid Add(Element element);
    /// Refuses an unknown element.
    Element& Edit(const host::API_Guid& guid);
    /// With the windows and doors that it owns.
    void Delete(const host::API_Guid& guid);

    void Group(std::span<const host::API_Guid> guids);
    /// Dissolves the group that the element is in, if any.
    void Ungroup(const host::API_Guid& guid);

    void BeginUndoStep();
    void EndUndoStep();
    bool IsInUndoStep() const { return inUndoStep_; }
    /// Takes back the last step. False when there is none.
    bool Undo();
    void ForgetUndoSteps() { undoSteps_.clear(); }

private:
    struct Slot {
        std::unique_ptr<Element> element; ///< null once deleted
        std::uint64_t notedInStep = 0;
    };

    struct UndoStep {
        /// As they were before the step; null for one that it created.
        std::vector<std::pair<std::size_t, std::unique_ptr<Element>>> elements;
        std::vector<std::function<void(Project&)>> attributeReversals;
    };

    std::size_t SlotOf(const host::API_Guid& guid) const;
    void NoteChange(std::size_t slot);

    std::map<host::HostAttributeType, AttributeList> attributes_;
    std::vector<Slot> slots_;
    std::unordered_map<host::API_Guid, std::size_t> slotsByGuid_;
    // These two only grow, so that undo need not know them; what they name is checked when it is used.
    std::unordered_map<host::API_Guid, std::vector<host::API_Guid>> openingsByWall_;
    std::map<std::int32_t, std::vector<host::API_Guid>> membersByGroup_;

    std::vector<UndoStep> undoSteps_;
    std::uint64_t stepNumber_ = 0;
    bool inUndoStep_ = false;
};

/// A new project: stories 0 and 1, a few attributes, the classification items and the "ZRK_" property definitions.
Project MakeTemplateProject();

/// The record and the extras with which a new element of that type starts. Refuses a type that the host lacks.
host::HostElementRecord MakeDefaultRecord(host::HostElementType type);
host::HostElementExtras MakeDefaultExtras(host::HostElementType type);

} // namespace standin
