/*
 * Turns the joint records of girders, beams and columns into named rows, for user properties and
 * for IFC. Each record type has one ListValues overload that pairs the two names with the value,
 * and both outputs are drawn from that list, so an entry added there appears in both. The List
 * functions return the user rows for the caller to write along with its own, while the Write
 * functions put the IFC rows on the element directly.
 */
#include "steel/JointProperties.h"

#include "toolkit/Ifc.h"

using namespace data;
using namespace host;
using namespace toolkit;

namespace steel {
namespace {

/// Every value is both a user property and an IFC property.
struct JointValue {
    // Replaces the IFC name when the row is made for the user properties.
    std::string userName;
    // Holds the value itself, which is stored once for both uses.
    NamedValue ifc;
};

using JointValues = std::vector<JointValue>;

// Puts the prefixes before names that are unique only within their group, then moves the values to
// the end of the list. The group is taken by value because its names are changed. With
// "JC_XFlange_", the name "g1" becomes "JC_XFlange_g1".
void AppendGroup(JointValues& list, const std::string& userPrefix, const std::string& ifcPrefix, JointValues group) {
    for (JointValue& value : group) {
        value.userName.insert(0, userPrefix);
        value.ifc.name.insert(0, ifcPrefix);
        list.push_back(std::move(value));
    }
}

// The IFC names are incomplete until AppendGroup prefixes them: "KubiL", "pitch" and "e1" also
// occur in the web's list. The user names already say フランジ.
JointValues ListValues(const FlangeSplice& flange) {
    return {
        {"フランジ_ボルト_配列", {"isZigzag", flange.isZigzag}},
        {"フランジ_ボルト_行数（nf）", {"nf", flange.nf}},
        {"フランジ_ボルト_行数（mf）", {"mf", flange.mf}},
        {"フランジ_ボルト_首下長さ", {"KubiL", flange.kubiL}},
        {"フランジ_ゲージ_g1", {"g1", flange.g1}},
        {"フランジ_ゲージ_g2", {"g2", flange.g2}},
        {"フランジ_長手方向ボルトピッチ", {"pitch", flange.pitch}},
        {"フランジ_縁端距離_e1", {"e1", flange.e1}},
        {"フランジ_外添板_厚", {"outside_thickness", flange.outside.thickness}},
        {"フランジ_外添板_幅", {"outside_width", flange.outside.width}},
        {"フランジ_外添板_長さ", {"outside_length", flange.outside.length}},
        {"フランジ_内添板_厚", {"inside_thickness", flange.inside.thickness}},
        {"フランジ_内添板_幅", {"inside_width", flange.inside.width}},
        {"フランジ_内添板_長さ", {"inside_length", flange.inside.length}},
    };
}

// Two pitches are easily mixed up: pitchDepth belongs to pC and pitch to pL. The user names
// already say ウェブ, but the IFC names need the caller's prefix.
JointValues ListValues(const WebSplice& web) {
    return {
        {"ウェブ_ボルト_行数（mw）", {"mw", web.mw}},
        {"ウェブ_ボルト_行数（nw）", {"nw", web.nw}},
        {"ウェブ_ボルト_首下長さ", {"KubiL", web.kubiL}},
        {"ウェブ_ピッチ_pC", {"pitch_depth", web.pitchDepth}},
        {"ウェブ_ピッチ_pL", {"pitch", web.pitch}},
        {"ウェブ_縁端距離_e1", {"e1", web.e1}},
        {"ウェブ_添板_厚", {"plate_thickness", web.plate.thickness}},
        {"ウェブ_添板_幅", {"plate_width", web.plate.width}},
        {"ウェブ_添板_長さ", {"plate_length", web.plate.length}},
    };
}

// The general values carry their full names, and only the two groups need a prefix.
JointValues ListValues(const GirderJointSectionRecord& joint) {
    JointValues values = {
        {"継手符号", {"JG_name", joint.name}},
        {"ボルト_径", {"JG_name_bolt", joint.nameBolt}},
        {"ボルト_材種", {"JG_strength_bolt", joint.strengthBolt}},
        {"プレート_材種", {"JG_strength_plate", joint.strengthPlate}},
        {"母材_間隔", {"JG_clearance", joint.clearance}},
    };
    // A girder has one flange and one web splice, whose user names differ already. Only the IFC
    // side needs a prefix.
    AppendGroup(values, "", "JG_Flange_", ListValues(joint.flange));
    AppendGroup(values, "", "JG_Web_", ListValues(joint.web));
    return values;
}

// Differs from the girder's list by a type, two offsets and splices in two directions.
JointValues ListValues(const ColumnJointSectionRecord& joint) {
    JointValues values = {
        {"継手符号", {"JC_name", joint.name}},
        {"ボルト_径", {"JC_name_bolt", joint.nameBolt}},
        {"ボルト_材種", {"JC_strength_bolt", joint.strengthBolt}},
        {"プレート_材種", {"JC_strength_plate", joint.strengthPlate}},
        {"形状パターン", {"JC_Type", joint.type}},
        {"母材_偏心HX/T", {"JC_offset_HX", joint.offsetHX}},
        {"母材_偏心HY", {"JC_offset_HY", joint.offsetHY}},
        {"母材_間隔", {"JC_clearance", joint.clearance}},
    };
    // Each direction has a flange and two webs, so the user names need prefixes too, or X and Y
    // would share them. In the groups below, h3 marks the long web and h4 the short one:
    // "X方向-h3-ウェブ_添板_厚" goes with "JC_XWebLong_plate_thickness".
    AppendGroup(values, "X方向-", "JC_XFlange_", ListValues(joint.x.flange));
    AppendGroup(values, "X方向-h3-", "JC_XWebLong_", ListValues(joint.x.webLong));
    AppendGroup(values, "X方向-h4-", "JC_XWebShort_", ListValues(joint.x.webShort));
    AppendGroup(values, "Y方向-", "JC_YFlange_", ListValues(joint.y.flange));
    AppendGroup(values, "Y方向-h3-", "JC_YWebLong_", ListValues(joint.y.webLong));
    AppendGroup(values, "Y方向-h4-", "JC_YWebShort_", ListValues(joint.y.webShort));
    return values;
}

// This record has no splice groups, so both names are written out in full and AppendGroup is not
// needed.
JointValues ListValues(const BeamJointSectionRecord& joint) {
    return {
        {"仕口符号", {"JB_name", joint.name}},
        {"ガセットプレート_仕口タイプ", {"JB_connection_type", joint.connectionType}},
        {"ガセットプレート_フランジ刃落としタイプ", {"JB_flange_type", joint.flangeType}},
        {"ガセットプレート_材種", {"JB_Gusset_strength_plate", joint.gussetStrengthPlate}},
        {"ガセットプレート_厚さ", {"JB_Gusset_thickness", joint.gussetThickness}},
        {"ガセットプレート_ボルト_径", {"JB_name_bolt", joint.nameBolt}},
        {"ガセットプレート_ボルト_材種", {"JB_strength_bolt", joint.strengthBolt}},
        {"ガセットプレート_ボルト_成方向_本数_m", {"JB_m", joint.m}},
        {"ガセットプレート_ボルト_成方向_ピッチ_pC", {"JB_pitch_depth", joint.pitchDepth}},
        {"ガセットプレート_ボルト_長手方向_本数_n", {"JB_n", joint.n}},
        {"ガセットプレート_ボルト_長手方向_ピッチ_pL", {"JB_pitch", joint.pitch}},
        {"ガセットプレート_ボルト_首下長さ", {"JB_KubiL", joint.kubiL}},
        {"ガセットプレート_母材との間隔", {"JB_clearance", joint.clearance}},
        {"ガセットプレート_フランジ刃落としの長さ", {"JB_flange_cut", joint.flangeCut}},
        {"ガセットプレート_縁端距離_e1", {"JB_e1", joint.e1}},
        {"ガセットプレート_縁端距離_e2", {"JB_e2", joint.e2}},
        {"ガセットプレート_縁端距離_e3", {"JB_e3", joint.e3}},
        {"ガセットプレート_縁端距離_e4", {"JB_e4", joint.e4}},
        {"ガセットプレート_あき_h1", {"JB_h1", joint.h1}},
        {"ガセットプレート_あき_h2", {"JB_h2", joint.h2}},
        {"ガセットプレート_嵩上げ点_幅方向距離", {"JB_ey", joint.ey}},
        {"ガセットプレート_嵩上げ点_高さ方向距離", {"JB_ez", joint.ez}},
        {"ガセットプレート_入隅半径", {"JB_R", joint.r}},
        {"リブプレート_材種", {"JB_Rib_strength_plate", joint.ribStrengthPlate}},
        {"リブプレート_厚さ", {"JB_Rib_thickness", joint.ribThickness}},
    };
}

// Keeps the order of the list.
NamedValues ToUserRows(JointValues values) {
    NamedValues rows;
    for (JointValue& value : values) {
        // The IFC value is moved in first, name included, and emplace_back returns the new row,
        // whose name is then replaced. The user name is a separate string, so moving the value
        // leaves it intact.
        rows.emplace_back(std::move(value.ifc)).name = std::move(value.userName);
    }
    return rows;
}

// Here the name in the value is already the right one, and the user name is dropped.
NamedValues ToIfcRows(JointValues values) {
    NamedValues rows;
    for (JointValue& value : values) {
        rows.push_back(std::move(value.ifc));
    }
    return rows;
}

} // namespace

// The type of the record selects the ListValues overload, here and in the functions below. Nothing
// is written to an element: BuildHostBeam hands the rows on with the section's properties.
NamedValues ListJointProperties(const GirderJointSectionRecord& joint) {
    return ToUserRows(ListValues(joint));
}

NamedValues ListJointProperties(const BeamJointSectionRecord& joint) {
    return ToUserRows(ListValues(joint));
}

// DescribeColumn appends these rows to those of the steel, so that one call writes them together.
NamedValues ListJointProperties(const ColumnJointSectionRecord& joint) {
    return ToUserRows(ListValues(joint));
}

// Builds the list anew instead of sharing it with ListJointProperties, so either function can be
// called without the other. BuildHostBeam uses both, BuildObject only this one, through
// FinishGirder.
void WriteGirderJointIfcProperties(const API_Guid& element, const GirderJointSectionRecord& joint) {
    WriteIfc(element, ToIfcRows(ListValues(joint)));
}

void WriteBeamJointIfcProperties(const API_Guid& element, const BeamJointSectionRecord& joint) {
    WriteIfc(element, ToIfcRows(ListValues(joint)));
}

// The reference has to be to an existing record, so DescribeColumn tests its pointer for null
// before it calls this.
void WriteColumnJointIfcProperties(const API_Guid& element, const ColumnJointSectionRecord& joint) {
    WriteIfc(element, ToIfcRows(ListValues(joint)));
}

} // namespace steel
