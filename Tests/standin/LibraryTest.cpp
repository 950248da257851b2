// The stand-in library against the parameters that the module sets on each library part, or reads back from it. The
// lists are written out from what each builder, change applier and export reader is meant to send, not from the
// module's code, so that a name or type that the code gets wrong, or that the library lacks, shows here at once.
#include "host/Library.h"
#include "system/Files.h"

#include <gmock/gmock.h>

#include <sstream>

using host::HostParameterType;
using standin::FromAnsi;
using standin::ToAnsi;

namespace {

// Decides through Fits which host types a parameter may have. Number alone leaves a choice; the
// other kinds stand for one type each, so a parameter listed under the wrong kind fails the test
// even when its name is right.
enum class Kind {
    Text,
    Length, ///< sent in metres, and exported in millimetres
    Angle,  ///< sent in degrees
    Plain,  ///< a count, a flag, an index or a size as it stands: sent and exported unscaled
    Number, ///< a number of no stated unit, only ever 0 or 1
};

// The test splits names at the blanks, and kind and readBack hold for every name in the string. A
// name that needs another flag must go in a group of its own, as DeLeng does in kRcBeam.
struct Group {
    const char* names; ///< separated by blanks
    Kind kind;
    /// The module finds these by their name byte for byte, where setting a parameter ignores the letter case.
    bool readBack = false;
};

using Groups = std::vector<Group>;

// Copies the lists one after the other, in the order given. Duplicates are not merged: a name that
// stands in two lists is simply looked up twice.
Groups Join(std::initializer_list<Groups> lists) {
    Groups joined;
    for (const Groups& list : lists) {
        joined.insert(joined.end(), list.begin(), list.end());
    }
    return joined;
}

/// The combined hoops and stirrups, which the split of bar objects reads back.
Groups ReadBack(Groups groups) {
    // The parameter is a copy, so marking it leaves the shared lists alone. That matters for kBar,
    // kRectangularHoop, kRoundHoop and kPanelCorners, which also serve the 個別変換用 hoops, where the
    // letter case is not checked.
    for (Group& group : groups) {
        group.readBack = true;
    }
    return groups;
}

// Common to the ten footing parts, from 布基礎 to BOX基礎. Their depths and offsets differ in name and
// number, so each entry in kParts joins its own lengths to this list.
const Groups kFooting = {
    {"MATE_COL", Kind::Plain},
    {"B1 B2 LV", Kind::Length},
    {"TB1N TB2N TNAN DB1N DB2N DNAN", Kind::Plain},
    {"TB1D TB2D TNAD DB1D DB2D DNAD Fc", Kind::Text},
    {"Fukashi_U Fukashi_D Fukashi_L Fukashi_R", Kind::Plain}, // millimetres as stored
    {"TunagiKEI", Kind::Text},
    {"TunagiDN", Kind::Plain},
};

// Used unchanged for both RC beam parts. The bar counts come as three rows of twelve names that
// differ in the first letter, L, C or R, so a change to one row probably concerns the other two.
const Groups kRcBeam = {
    {"Type Fc", Kind::Text},
    {"Length LBB LDD CBB CDD RBB RDD Llen Rlen eL eR Llvl Rlvl", Kind::Length},
    {"DeLeng", Kind::Length, true},
    {"MAT HaraNum", Kind::Plain},
    {"LFuto LHoso LFutoKind LHosoKind CFuto CHoso CFutoKind CHosoKind RFuto RHoso RFutoKind RHosoKind", Kind::Text},
    {"LFU1 LHU1 LFU2 LHU2 LFU3 LHU3 LFD1 LHD1 LFD2 LHD2 LFD3 LHD3", Kind::Plain},
    {"CFU1 CHU1 CFU2 CHU2 CFU3 CHU3 CFD1 CHD1 CFD2 CHD2 CFD3 CHD3", Kind::Plain},
    {"RFU1 RHU1 RFU2 RHU2 RFU3 RHU3 RFD1 RHD1 RFD2 RHD2 RFD3 RHD3", Kind::Plain},
    {"LSTPkei LSTPType LSObiAbaraKind CSTPkei CSTPType CSObiAbaraKind RSTPkei RSTPType RSObiAbaraKind HaraKei",
     Kind::Text},
    {"LSTPPit CSTPPit RSTPPit", Kind::Length},
};

// Steel beams: the centre piece is set on every part; the ends and the haunches where the section can vary.
const Groups kSteelBeamCentre = {
    {"Length CH CB Ctw Ctf Cr eL eR Llvl Rlvl LAki RAki", Kind::Length},
    {"MAT", Kind::Plain},
    {"CTP CM", Kind::Text},
};
// Joined to the centre list for S梁_2 and S梁_2_DH. The Pipe and Box parts get the centre list
// alone, so a name put here is not asked of them.
const Groups kSteelBeamEnds = {
    {"Type LTP LM RTP RM", Kind::Text},
    {"LH LB Ltw Ltf Lr RH RB Rtw Rtf Rr Llen Rlen", Kind::Length},
};

// Shared by the four S柱 parts. The Muki texts are left out because their names differ: TMuki and
// HMuki for the two L型 parts, TxMuki and TyMuki for LX型 and LY型.
const Groups kSteelPost = {
    {"MAT", Kind::Plain},
    {"SCPat Typex Typey MMx MMy", Kind::Text},
    {"Hx Bx twx tfx Rx Hy By twy tfy Ry H", Kind::Length},
};

// Spelling counts where ReadBack marks this list: the combined hoops must declare RKei with a
// capital K, while the combined stirrup must declare L_Rkei with a small one.
const Groups kBar = {{"MAT rn", Kind::Plain}, {"RKei MATKind", Kind::Text}};
const Groups kRectangularHoop = {
    {"sAngleX sAngleY RotAngle", Kind::Angle},
    {"_r BB DD L_Kaburi R_Kaburi U_Kaburi D_Kaburi", Kind::Length},
};
// The 個別変換用 panel hoop has just this one set of four points; the combined one joins a second set,
// Topx1 to Topy4, in kParts.
const Groups kPanelCorners = {{"_r Btmx1 Btmy1 Btmx2 Btmy2 Btmx3 Btmy3 Btmx4 Btmy4", Kind::Length}};
const Groups kRoundHoop = {{"DD Kaburi", Kind::Length}, {"PanelFlag", Kind::Plain}};
// Joined for the three combined hoop parts alone; the 個別変換用 entries ask for neither Length nor
// Pich.
const Groups kCombinedHoop = {{"Length Pich", Kind::Length}};
const Groups kEndPlate = {{"R1 BB C t L", Kind::Length}};

// The test walks this table, so a part or name that is not entered here goes unchecked. The joins
// copy the shared lists at program start. Within one source file such objects are initialised in
// the order written, so the lists above are filled by then; moved to another source file, they
// might still be empty when copied.
const std::pair<const char*, Groups> kParts[] = {
    {"ZRK標準 RC梁_2.gsm", kRcBeam},
    {"ZRK標準 RC梁_2_DH.gsm", kRcBeam},
    {"ZRK標準 RC柱 斜め傾斜_2.gsm",
     {
         {"MAT", Kind::Plain},
         {"H BB DD DH DV", Kind::Length},
         {"Type Fc TFuto THoso TFutoKind THosoKind BFuto BHoso BFutoKind BHosoKind", Kind::Text},
         {"TFutoX1 THosoX1 TFutoX2 THosoX2 TFutoY1 THosoY1 TFutoY2 THosoY2", Kind::Plain},
         {"BFutoX1 BHosoX1 BFutoX2 BHosoX2 BFutoY1 BHosoY1 BFutoY2 BHosoY2", Kind::Plain},
         {"THoop THoopType THoopObiAbaraKind BHoop BHoopType BHoopObiAbaraKind", Kind::Text},
         {"THoopNumX THoopNumY BHoopNumX BHoopNumY", Kind::Plain},
         {"THoopPich BHoopPich", Kind::Length},
         {"TShinFuto TShinHoso BShinFuto BShinHoso", Kind::Text},
         {"TShinFutoX TShinHosoX TShinFutoY TShinHosoY BShinFutoX BShinHosoX BShinFutoY BShinHosoY", Kind::Plain},
         {"TShinXKaburi TShinYKaburi BShinXKaburi BShinYKaburi", Kind::Length},
         {"THaba THabaKind BHaba BHabaKind", Kind::Text},
         {"THabaPich BHabaPich", Kind::Length},
     }},
    {"ZRK標準 布基礎.gsm", Join({kFooting, {{"D1", Kind::Length}}})},
    {"ZRK標準 三角基礎_2.gsm", Join({kFooting, {{"D OFFSETA", Kind::Length}}})},
    {"ZRK標準 基礎31_2.gsm", Join({kFooting, {{"D OFFSETA OFFSETB OFFSETC", Kind::Length}}})},
    {"ZRK標準 基礎32_2.gsm", Join({kFooting, {{"D OFFSETA OFFSETB", Kind::Length}}})},
    {"ZRK標準 基礎33_2.gsm", Join({kFooting, {{"D OFFSETA OFFSETB", Kind::Length}}})},
    {"ZRK標準 基礎41X_2.gsm", Join({kFooting, {{"D OFFSETA OFFSETB", Kind::Length}}})},
    {"ZRK標準 基礎41Y_2.gsm", Join({kFooting, {{"D OFFSETA OFFSETB", Kind::Length}}})},
    {"ZRK標準 六角基礎X_2.gsm", Join({kFooting, {{"D OFFSETA", Kind::Length}}})},
    {"ZRK標準 六角基礎Y_2.gsm", Join({kFooting, {{"D OFFSETA", Kind::Length}}})},
    {"ZRK標準 BOX基礎_2.gsm", Join({kFooting, {{"D1 D2 BB DD", Kind::Length}, {"ex ey", Kind::Number}}})},
    {"ZRK標準 杭_3.gsm",
     {
         {"MATE_COL", Kind::Plain},
         {"r L kt LV RebarKaburi RebarKaburiKakutou KuitouAHoopPich KuitouBHoopPich", Kind::Length},
         {"Fc KuitouA1Kei KuitouA2Kei KuitouAHoopKei KuitouBHoopKei Kuikyaku1Kei Kuikyaku2Kei", Kind::Text},
         {"KuitouA1Num KuitouA2Num Kuikyaku1Num Kuikyaku2Num", Kind::Plain},
         {"杭符号 基礎符号", Kind::Text}, // set by the update
     }},
    {"はめ殺し.gsm", {{"gs_retain_nominal_sizes", Kind::Number}}},
    {"片開き戸.gsm", {{"gs_retain_nominal_sizes", Kind::Number}}},
    {"一般_重量.gsm", {{"gs_retain_nominal_sizes", Kind::Number}}},
    {"単純窓開口.gsm", {{"gs_stack_left gs_stack_right", Kind::Number}}},
    {"標準通り芯マーカー.gsm",
     {{"AC_Length", Kind::Length, true}, {"AC_StaggerDist", Kind::Number}, {"AC_MarkerText_1", Kind::Text, true}}},
    {"ZRK標準 S梁_2.gsm", Join({kSteelBeamCentre, kSteelBeamEnds, {{"DeLeng", Kind::Length, true}}})},
    {"ZRK標準 S梁_2_DH.gsm", Join({kSteelBeamCentre, kSteelBeamEnds})},
    {"ZRK標準 S梁_Pipe.gsm", kSteelBeamCentre},
    {"ZRK標準 S梁_Box.gsm", kSteelBeamCentre},
    {"ZRK標準 S柱 L型X_2.gsm", Join({kSteelPost, {{"TMuki HMuki", Kind::Text}}})},
    {"ZRK標準 S柱 L型Y_2.gsm", Join({kSteelPost, {{"TMuki HMuki", Kind::Text}}})},
    {"ZRK標準 S柱 LX型_2.gsm", Join({kSteelPost, {{"TxMuki TyMuki", Kind::Text}}})},
    {"ZRK標準 S柱 LY型_2.gsm", Join({kSteelPost, {{"TxMuki TyMuki", Kind::Text}}})},
    {"ZRK標準 柱主筋_2.gsm", Join({kEndPlate,
                                   {
                                       {"MAT rn Top_Flag Btm_Flag TopPlate_Flag BtmPlate_Flag", Kind::Plain},
                                       {"Reb MATKind", Kind::Text},
                                       {"Length Top_l1 Top_l2 Top_Length Top_r Btm_l1 Btm_l2 Btm_r", Kind::Length},
                                       {"sAngleX sAngleY Top_Vz Top_Vxy Top_Ang Btm_Vz Btm_Vxy Btm_Ang", Kind::Angle},
                                   }})},
    {"ZRK標準 柱フープ_4.gsm", ReadBack(Join({kBar, kCombinedHoop, kRectangularHoop}))},
    {"ZRK標準 柱丸フープ_2.gsm", ReadBack(Join({kBar, kCombinedHoop, kRoundHoop}))},
    {"ZRK標準 柱パネルフープ_2.gsm",
     ReadBack(Join(
         {kBar, kCombinedHoop, kPanelCorners, {{"Topx1 Topy1 Topx2 Topy2 Topx3 Topy3 Topx4 Topy4", Kind::Length}}}))},
    {"ZRK標準 柱フープ個別変換用_1.gsm", Join({kBar, kRectangularHoop})},
    {"ZRK標準 柱丸フープ個別変換用_1.gsm", Join({kBar, kRoundHoop})},
    {"ZRK標準 柱パネルフープ個別変換用_1.gsm", Join({kBar, kPanelCorners})},
    {"ZRK標準 梁主筋_3.gsm",
     Join({kEndPlate,
           {
               {"MAT rn Left_Flag Right_Flag LeftPlate_Flag RightPlate_Flag", Kind::Plain},
               {"Reb MATKind", Kind::Text},
               {"Length Llvl Rlvl P_Length Left_l1 Left_l2 Left_r Right_l1 Right_l2 Right_r", Kind::Length},
               {"Left_Vxy Left_Vz Left_Ang Right_Vxy Right_Vz Right_Ang", Kind::Angle},
           }})},
    {"ZRK標準 梁スターラップ_4.gsm",
     Join({ReadBack({
               {"MAT rn Flag L_Flag R_Flag TFlag CGFlag", Kind::Plain},
               {"Length Llvl Rlvl P_Length L_Kaburi R_Kaburi U_Kaburi D_Kaburi", Kind::Length},
               {"L_Length L_Pich L_r L_BB L_DD O_Length O_Pich O_r O_BB O_DD R_Length R_Pich R_r R_BB R_DD",
                Kind::Length},
               {"L_Rkei L_MATKind O_Rkei O_MATKind R_Rkei R_MATKind HType", Kind::Text}, // set as "L_RKei" and so on
           }),
           {{"L_BB_Taper L_DD_Taper O_BB_Taper O_DD_Taper R_BB_Taper R_DD_Taper eL eR", Kind::Length}}})},
    {"ZRK標準 梁スターラップ単.gsm",
     {
         {"MAT rn", Kind::Plain},
         {"RKei MATKind type", Kind::Text},
         {"Length Llvl Rlvl P_Length L_Kaburi R_Kaburi U_Kaburi D_Kaburi Pich r L_BB L_DD R_BB R_DD", Kind::Length},
     }},
    {"ZRK標準 梁スターラップ個別変換用_1.gsm",
     {
         {"MAT rn", Kind::Plain},
         {"O_RKei O_MATKind", Kind::Text},
         {"L_Kaburi R_Kaburi U_Kaburi D_Kaburi O_r O_BB O_DD", Kind::Length},
         {"SlantAngle", Kind::Angle},
     }},
    {"ZRK標準 基礎鉄筋_1.gsm",
     {
         {"MAT rn", Kind::Plain},
         {"Reb Pos Type", Kind::Text},
         {"Length1 Length2 Length2_2 Length3 Length4 R1", Kind::Length},
         {"sAngle1 sAngle1_2 sAngle2", Kind::Angle},
     }},
    {"ZRK標準 杭フープ_1.gsm", {{"MAT rn", Kind::Plain}, {"Reb", Kind::Text}, {"r", Kind::Length}}},
    {"ZRK標準 杭鉄筋_1.gsm", {{"MAT rn", Kind::Plain}, {"Reb", Kind::Text}, {"Length", Kind::Length}}},
};

// A Number passes as Integer or as Length, so gs_stack_left may be declared either way, while a
// Plain count declared as Length fails. The final return is reached only by a value outside the
// enumeration, which then fits nothing.
bool Fits(Kind kind, HostParameterType type) {
    switch (kind) {
    case Kind::Text:
        return type == HostParameterType::Text;
    case Kind::Length:
        return type == HostParameterType::Length;
    case Kind::Angle:
        return type == HostParameterType::Angle;
    case Kind::Plain:
        return type == HostParameterType::Integer;
    case Kind::Number:
        return type == HostParameterType::Integer || type == HostParameterType::Length;
    }
    return false;
}

/// As the library's files write it.
const char* TypeName(HostParameterType type) {
    // Feeds the failure message alone. There is no default label, so a compiler that warns about
    // unhandled enumerators can point here when a host type is added; until it gets a case, it
    // prints as unknown.
    switch (type) {
    case HostParameterType::Integer:
        return "integer";
    case HostParameterType::Length:
        return "length";
    case HostParameterType::Angle:
        return "angle";
    case HostParameterType::Text:
        return "text";
    }
    return "unknown";
}

TEST(LibraryTest, HasEveryParameterThatTheModuleSetsOrReadsWithItsType) {
    // Loaded once for all parts. Find takes the part name as written here, whereas parameter names
    // go through ToAnsi before the lookup.
    const standin::Library library = standin::Library::Load();
    for (const auto& [partName, groups] : kParts) {
        const standin::Part* part = library.Find(partName);
        // Reports and goes on, so that one run lists all the gaps; the skip also keeps the null
        // part from being used below.
        if (part == nullptr) {
            ADD_FAILURE() << partName << " is missing";
            continue;
        }
        for (const Group& group : groups) {
            // Extraction splits at blanks: "B1 B2 LV" gives three lookups, and a doubled blank
            // would do no harm.
            std::istringstream names(group.names);
            for (std::string name; names >> name;) {
                const auto position = part->FindParameter(ToAnsi(name));
                if (!position) {
                    ADD_FAILURE() << partName << " has no \"" << name << "\"";
                    continue;
                }
                const host::HostParameter& parameter = part->Defaults()[*position];
                // A lookup that ignores the letter case would accept L_RKei for L_Rkei. Names that
                // the module reads back are therefore compared again with the declared spelling;
                // for the other groups the left side is true and the check passes.
                EXPECT_TRUE(!group.readBack || FromAnsi(parameter.name) == name)
                    << partName << " declares \"" << name << "\" as \"" << FromAnsi(parameter.name) << "\"";
                EXPECT_TRUE(Fits(group.kind, parameter.type))
                    << partName << " \"" << name << "\" is " << TypeName(parameter.type);
            }
        }
    }
}

} // namespace
