/*
 * Checks what the calculator's keys show while scripts of key presses change the engine's state.
 * The local FaceOf looks a key up by name and takes the state from the engine at the moment of the
 * call, so a test presses first and reads the faces afterwards. A table of scripts covers the
 * layers, two further tests cover the accessible names and the angle key, and the last one goes
 * through the key table without an engine.
 */
#include "key_faces.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

using catalogue::Font;
using catalogue::KeyNamed;
using catalogue::Typeface;

catalogue::Face FaceOf(const CalcEngine& engine, std::string_view objectName) {
    return catalogue::FaceOf(KeyNamed(objectName), catalogue::StateOf(engine));
}

// The captions come in index order, cmdFunction(0) to cmdFunction(5), so the result compares
// directly with kBase, kLeft or kRight.
std::vector<std::string> FunctionCaptions(const CalcEngine& engine) {
    std::vector<std::string> captions;
    for (int key = 0; key < 6; ++key) {
        captions.emplace_back(FaceOf(engine, "cmdFunction(" + std::to_string(key) + ")").caption);
    }
    return captions;
}

// The captions of the design, layer by layer.
const std::vector<std::string> kBase{"SIN", "COS", "TAN", "SQR", "Y^X", "1/X"};
const std::vector<std::string> kLeft{"ASIN", "ACOS", "ATAN", "X^2", "10^X", "e^x"};
const std::vector<std::string> kRight{"SINH", "COSH", "TANH", "XrtY", "LOG", "LN"};

// Differs from kArrow in size alone, so the points are what tells an untouched drop key from one
// that has returned to the base layer. Sizes such as 9.75 and 8.25 are exact in binary, which lets
// the tests compare them with plain equality.
const Font kArrowDesign{Typeface::Symbol, 9.75, false};
const Font kArrow{Typeface::Symbol, 10, false};
const Font kClear{Typeface::Sans, 8, false};

// One script and what must show after it: the six function captions, the drop key's caption and
// font, and the point size of cmdFunction(5).
struct LayerCase {
    const char* script;
    std::vector<std::string> captions;
    const char* drop;
    Font dropFont;
    double key5Points;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in LayerCase's namespace;
// a failing case is then named by its script.
void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.script;
}

class LayerFaces : public EngineTest, public ::testing::WithParamInterface<LayerCase> {};

// Pressing the armed layer's own shift key again returns to the base, while the other shift key
// goes straight to the other layer. SHIFTL 4 DROP ends on the base captions, but SHIFTL 5 ENTER 3
// + C4 still ends on the left ones.
TEST_P(LayerFaces, FollowTheArmedLayer) {
    Load();
    Press(GetParam().script);
    EXPECT_EQ(FunctionCaptions(engine), GetParam().captions);
    EXPECT_EQ(FaceOf(engine, "cmdKeyDrop").caption, GetParam().drop);
    EXPECT_EQ(FaceOf(engine, "cmdKeyDrop").font, GetParam().dropFont);
    EXPECT_EQ(FaceOf(engine, "cmdFunction(5)").font.points, GetParam().key5Points);
    // The same 8.25 points are expected in every case, although this key is among those whose font
    // the layers set.
    EXPECT_EQ(FaceOf(engine, "cmdFunction(3)").font, (Font{Typeface::Sans, 8.25, false}));
}

// The drop key's arrow is drawn at 9.75 points until a layer has come and gone, then at 10;
// the sixth key is at 10 points in the right layer and 8 after any change of layer.
INSTANTIATE_TEST_SUITE_P(Layers, LayerFaces,
                         ::testing::Values(LayerCase{"", kBase, "⇐", kArrowDesign, 8.25},
                                           LayerCase{"SHIFTL", kLeft, "CLR", kClear, 8},
                                           LayerCase{"SHIFTL SHIFTL", kBase, "⇐", kArrow, 8},
                                           LayerCase{"SHIFTL SHIFTR", kRight, "CLR", kClear, 10},
                                           LayerCase{"SHIFTR", kRight, "CLR", kClear, 10},
                                           LayerCase{"SHIFTR SHIFTR", kBase, "⇐", kArrow, 8},
                                           LayerCase{"SHIFTR SHIFTL", kLeft, "CLR", kClear, 8},
                                           LayerCase{"DEGRAD", kBase, "⇐", kArrowDesign, 8.25},
                                           LayerCase{"SHIFTL 5 ENTER 3 + C4", kLeft, "CLR", kClear,
                                                     8},
                                           LayerCase{"SHIFTR 4 F3", kBase, "⇐", kArrow, 8},
                                           LayerCase{"SHIFTL 4 DROP", kBase, "⇐", kArrow, 8}));

// The spoken name has to change together with the caption: in the right layer cmdFunction(3) is
// XrtY and the drop key is CLR, so the base names would announce the wrong function.
TEST_F(EngineTest, AccessibleNamesFollowTheLayer) {
    EXPECT_EQ(FaceOf(engine, "cmdFunction(3)").accessibleName, "Square root");
    EXPECT_EQ(FaceOf(engine, "cmdKeyDrop").accessibleName, "Drop");
    Press("SHIFTR");
    EXPECT_EQ(FaceOf(engine, "cmdFunction(3)").accessibleName, "X-th root of Y");
    EXPECT_EQ(FaceOf(engine, "cmdKeyDrop").accessibleName, "Clear all");
}

// The Dec/Rad key names the mode a press switches to.
TEST_F(EngineTest, AngleKeyNamesTheOtherMode) {
    // Set before Load, so that the engine starts in degrees and the key offers Rad; DEGRAD then
    // switches to radians and the key offers Dec.
    settings.degrees = true;
    Load();
    EXPECT_EQ(FaceOf(engine, "cmdFunc(0)").caption, "Rad");
    Press("DEGRAD");
    EXPECT_EQ(FaceOf(engine, "cmdFunc(0)").caption, "Dec");
    EXPECT_EQ(FaceOf(engine, "cmdFunc(0)").accessibleName, "Switch to degrees");
}

// Only the function keys, the drop key and the Dec/Rad key change their captions, and only
// three keys have their font set by the layers.
TEST(KeyFaces, OnlyTheRelabelledKeysChange) {
    // Both lists are filled in the order of kKeys, so the comparisons below also depend on that
    // order: moving a row in the table can fail this test although no key behaves differently.
    std::vector<std::string_view> relabelled;
    std::vector<std::string_view> fontsSet;
    for (const catalogue::KeyRow& key : catalogue::kKeys) {
        if (catalogue::CaptionChanges(key)) {
            relabelled.push_back(key.objectName);
        }
        if (key.fonts.setByLayers) {
            fontsSet.push_back(key.objectName);
        }
    }
    EXPECT_EQ(relabelled,
              (std::vector<std::string_view>{"cmdFunction(0)", "cmdFunction(1)", "cmdFunction(2)",
                                             "cmdFunction(3)", "cmdFunction(4)", "cmdFunction(5)",
                                             "cmdKeyDrop", "cmdFunc(0)"}));
    // cmdFunc(0) is relabelled but absent here, since its caption follows the angle mode and its
    // font is not set by the layers.
    EXPECT_EQ(fontsSet,
              (std::vector<std::string_view>{"cmdFunction(3)", "cmdFunction(5)", "cmdKeyDrop"}));
}

}  // namespace
}  // namespace zentavo::testing
