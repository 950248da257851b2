// What the two halves of the project file share.
#pragma once

#include "host/Fields.h"
#include "host/Polygons.h"
#include "host/Project.h"

#include <nlohmann/json.hpp>

namespace standin {

using Json = nlohmann::ordered_json;

Json FieldsToJson(const Fields& fields);
/// A field that the object lacks keeps its value.
void FieldsFromJson(const Json& json, const Fields& fields);

Json ContourToJson(const Contour& points);
Contour ContourFromJson(const Json& json);

/// An empty list is left out.
template <typename Entry>
void PutList(Json& owner, const char* key, std::vector<Entry> list) {
    for (Entry& entry : list) {
        owner[key].push_back(FieldsToJson(ListFields(entry)));
    }
}

template <typename Entry>
void GetList(const Json& owner, const char* key, std::vector<Entry>& list) {
    if (owner.contains(key)) {
        list.clear();
        for (const Json& entry : owner[key]) {
            FieldsFromJson(entry, ListFields(list.emplace_back()));
        }
    }
}

Json ElementToJson(const Element& element, const Project& project);
/// Adds the element's layer to the project when that lacks it.
Element ElementFromJson(const Json& json, Project& project, const Library& library);

} // namespace standin
