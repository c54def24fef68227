#include "key_catalogue.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "key_faces.h"

namespace zentavo::catalogue {
namespace {

// The 35 controls of the calculator's key pad, by the design's names.
TEST(KeyCatalogue, HoldsEveryKeyOfTheDesign) {
    std::set<std::string> design{"cmdFunc(0)",    "cmdFunc(1)",  "cmdFunc(2)",  "cmdFunc(3)",
                                 "cmdFunc(4)",    "cmdKeyEnter", "cmdKeyMinus", "cmdKeySciNt(13)",
                                 "cmdKeySwap",    "cmdKeyDrop",  "cmdShift(1)", "cmdShift(2)",
                                 "cmdKeyDecimal", "cmdKeyPi",    "cmdExit"};
    for (int i = 0; i <= 9; ++i) {
        design.insert("cmdKeyDigit(" + std::to_string(i) + ")");
    }
    for (int i = 0; i <= 5; ++i) {
        design.insert("cmdFunction(" + std::to_string(i) + ")");
    }
    for (int i = 0; i <= 3; ++i) {
        design.insert("cmdArithmetic(" + std::to_string(i) + ")");
    }
    std::set<std::string> catalogued;
    for (const KeyRow& key : kKeys) {
        if (OnCalculatorPad(key)) {
            catalogued.insert(std::string(key.objectName));
        }
    }
    EXPECT_EQ(catalogued, design);
}

// The functions palette's column, from the top, in the order of the palette table:
// cmdPalette(0) and on, each captioned with its function and saying in its tooltip how the
// palette opens.
TEST(KeyCatalogue, HoldsThePaletteColumnInOrder) {
    std::vector<std::string> names;
    std::vector<std::string> shown;
    for (const KeyRow& key : kKeys) {
        if (OnPalette(key)) {
            names.emplace_back(key.objectName);
            const Face face = FaceOf(key, {});
            shown.emplace_back(face.caption);
            EXPECT_FALSE(face.description.empty()) << key.token;
        }
    }
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kPaletteKeys));
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], "cmdPalette(" + std::to_string(i) + ")");
        EXPECT_EQ(shown[i], PaletteFunction(static_cast<int>(i)).caption);
    }
}

// Every function of the function table is shown on its key in its layer.
TEST(KeyCatalogue, ShowsEveryFunctionOnItsKey) {
    for (int index = 0; index < kFunctionKeys; ++index) {
        const KeyRow* key = KeyOf(Command{Op::Function, index});
        ASSERT_NE(key, nullptr) << index;
        for (const Layer layer : {Layer::Base, Layer::Left, Layer::Right}) {
            const Face face = FaceOf(*key, {layer, false, false});
            EXPECT_EQ(face.caption, FunctionOf(index, layer).caption);
            EXPECT_EQ(face.accessibleName, FunctionOf(index, layer).accessibleName);
        }
    }
}

// Only a key the engine runs can be pressed by a typed character or a token, and every key
// with a token is one the engine runs.
TEST(KeyCatalogue, TypedCharactersAndTokensPressEngineKeys) {
    for (const KeyRow& key : kKeys) {
        const bool engineKey = std::holds_alternative<Command>(key.action);
        if (key.typed != kNotTyped || !key.token.empty()) {
            EXPECT_TRUE(engineKey) << key.objectName;
        }
    }
}

TEST(KeyCatalogue, NamesEveryKeyForAScreenReader) {
    for (const KeyRow& key : kKeys) {
        for (const Layer layer : {Layer::Base, Layer::Left, Layer::Right}) {
            for (const bool degrees : {false, true}) {
                EXPECT_FALSE(FaceOf(key, {layer, degrees, false}).accessibleName.empty())
                    << key.objectName;
            }
        }
    }
}

}  // namespace
}  // namespace zentavo::catalogue
