/*
 * Holds each hint picture as a table of coloured rectangles and turns the table into screen
 * objects on the hint panel. BuildHintPictures walks the table, BuildPicture makes one hidden
 * frame with its shapes and caption, and SlotX finds the card it belongs under. The finished frame
 * is stored in the HintsManager field that the table entry names. Every picture is built whatever
 * the level, so each of those fields is filled even when the level has no card for it.
 */
#include "content/HighlightPalette.h"
#include "content/help/HelpParts.h"
#include "flow/HintsManager.h"

// The pictures the paid hints show: the item drawn in flat shapes inside a frame of the outline's
// colour, so the picture and the outlined item in the house read as one, with a caption.
namespace content::help {

using namespace platform;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// Also used as a shape's colour: painted over the key's bow, it looks like a hole through to the
// background.
constexpr Color kBackdrop{0.16f, 0.18f, 0.24f, 1};
constexpr float kBorder = 4;     // reference pixels
// The caption is 28 high, so it covers 56 to 84 below the centre; the backdrop ends at 190 / 2 - 4
// = 91.
constexpr float kCaptionY = 70;  // from the picture's centre
// Added on both sides, so an outlined shape of 44 by 44 gets a rectangle of 50 by 50 behind it.
constexpr float kOutline = 3;    // reference pixels round an outlined shape

constexpr Color kWhite{0.95f, 0.95f, 0.93f, 1};
constexpr Color kGrey{0.62f, 0.63f, 0.66f, 1};
constexpr Color kDark{0.22f, 0.22f, 0.26f, 1};
constexpr Color kWood{0.45f, 0.28f, 0.14f, 1};
constexpr Color kWater{0.55f, 0.8f, 0.97f, 1};
constexpr Color kOrange{0.95f, 0.5f, 0.1f, 1};
constexpr Color kDeepOrange{0.75f, 0.35f, 0.06f, 1};
constexpr Color kRed{0.85f, 0.12f, 0.1f, 1};
constexpr Color kLeaf{0.3f, 0.75f, 0.25f, 1};
constexpr Color kAmber{0.85f, 0.6f, 0.1f, 1};
constexpr Color kBlue{0.2f, 0.4f, 0.85f, 1};

// A rectangle of the picture: centre offset and size, reference pixels, +y down.
struct Shape {
    float x, y, width, height;
    Color color;
    // Left false for surroundings such as the table under the key, the torch's beams and the
    // fridge, so that the outline picks out only the thing to look for.
    bool outlined = false;  // part of the item: drawn with the outline round it
};

// One hint picture. The pointer to member lets a single loop fill a different HintsManager field
// for each entry; the name becomes the frame object's name, and the code selects both the card and
// the caption's words.
struct Picture {
    ObjectRef HintsManager::*field;
    const char* name;  // the field's
    int code;          // the reward code of the hint that shows it
    std::vector<Shape> shapes;
};

// Within an entry the shapes are listed back to front: the key's hole has to follow its bow, and
// the bright beam the wide one. The order of the entries themselves does not matter, since each
// carries its own field and code. Colours are copied out of the palette, so the result does not
// depend on it afterwards.
std::vector<Picture> Pictures(const HighlightPalette& palette) {
    const Color kAura = palette.goal;
    Color faint = kAura;
    // The w component is the opacity: the save point's outer square is a faint halo round the
    // solid one.
    faint.w = 0.3f;
    Color print{0.85f, 0.85f, 0.9f, 0.8f};
    Color beam{1.0f, 0.95f, 0.6f, 0.4f};
    Color brightBeam{1.0f, 0.95f, 0.6f, 0.75f};
    return {
        {
            &HintsManager::KeyHintImage,
            "KeyHintImage",
            2,
            {{0, 30, 220, 16, kWood},
             {-95, 48, 12, 22, kWood},
             {95, 48, 12, 22, kWood},
             {-50, -2, 44, 44, kWhite, true},
             {-50, -2, 16, 16, kBackdrop},
             {20, -2, 100, 12, kWhite, true},
             {55, 10, 10, 14, kWhite, true},
             {38, 10, 10, 10, kWhite, true}},
        },
        {
            &HintsManager::WaterGunHintImage,
            "WaterGunHintImage",
            3,
            {{-10, -45, 50, 36, kWater, true},
             {0, -10, 150, 40, kOrange, true},
             {100, -14, 60, 14, kDeepOrange, true},
             {134, -14, 10, 10, kDark, true},
             {-40, 30, 28, 50, kDeepOrange, true},
             {-18, 20, 8, 16, kDark, true}},
        },
        {
            &HintsManager::WaterBottleHintImage,
            "WaterBottleHintImage",
            5,
            {{0, 0, 56, 100, kWater, true},
             {0, 5, 56, 24, kWhite, true},
             {0, -60, 26, 20, kWater, true},
             {0, -74, 30, 10, kBlue, true}},
        },
        {
            &HintsManager::NapkinHintImage,
            "NapkinHintImage",
            4,
            {{0, -10, 110, 110, kWhite, true},
             {35, 25, 40, 40, kGrey, true},
             {0, -50, 110, 6, kBlue, true},
             {-45, -10, 6, 110, kBlue, true}},
        },
        {
            &HintsManager::SavePointHintImage,
            "SavePointHintImage",
            6,
            {{85, 0, 90, 90, faint},
             {85, 0, 50, 50, kAura},
             {-125, 35, 12, 20, print},
             {-105, 20, 12, 20, print},
             {-80, 30, 12, 20, print},
             {-60, 15, 12, 20, print},
             {-35, 25, 12, 20, print},
             {-15, 10, 12, 20, print},
             {10, 20, 12, 20, print},
             {30, 5, 12, 20, print}},
        },
        {
            &HintsManager::TorchHintImage,
            "TorchHintImage",
            7,
            {{80, -15, 120, 90, beam},
             {55, -15, 80, 54, brightBeam},
             {0, -15, 34, 56, kGrey, true},
             {-70, -15, 110, 34, kDark, true},
             {-60, -36, 16, 8, kRed, true}},
        },
        {
            &HintsManager::CellsHintImage,
            "CellsHintImage",
            8,
            {{-40, 0, 44, 96, kDark, true},
             {-40, -28, 44, 30, kLeaf, true},
             {-40, -54, 16, 10, kGrey, true},
             {40, 0, 44, 96, kDark, true},
             {40, -28, 44, 30, kLeaf, true},
             {40, -54, 16, 10, kGrey, true}},
        },
        {
            &HintsManager::AppleHintImage,
            "AppleHintImage",
            10,
            {{0, 0, 80, 84, kRed, true},
             {0, 0, 100, 60, kRed, true},
             {-22, -18, 12, 20, Color(1, 0.5f, 0.45f, 1), true},
             {0, -52, 8, 20, kWood, true},
             {16, -54, 24, 10, kLeaf, true}},
        },
        {
            &HintsManager::OilPumpHintImage,
            "OilPumpHintImage",
            9,
            {{-20, 10, 90, 80, kAmber, true},
             {-20, 14, 90, 20, kDark, true},
             {-20, -38, 50, 16, kDeepOrange, true},
             {-20, -58, 10, 24, kGrey, true},
             {-20, -70, 40, 8, kDark, true},
             {45, -30, 70, 10, kGrey, true},
             {82, -40, 10, 14, kGrey, true},
             {88, -18, 8, 12, Color(0.4f, 0.3f, 0.05f, 1)}},
        },
        {
            &HintsManager::FridgeHintImage,
            "FridgeHintImage",
            11,
            {{-20, -12, 100, 136, kWhite},
             {-20, -40, 100, 4, kGrey},
             {18, -60, 6, 26, kGrey},
             {18, 0, 6, 40, kGrey},
             {75, 12, 30, 28, kRed, true},
             {75, -6, 4, 8, kWood, true}},
        },
        {
            &HintsManager::PlateHintImage,
            "PlateHintImage",
            12,
            {{0, 28, 180, 12, kWhite, true},
             {0, 33, 180, 3, kBlue, true},
             {0, 12, 170, 12, kWhite, true},
             {0, 17, 170, 3, kBlue, true},
             {0, -4, 160, 12, kWhite, true},
             {0, 1, 160, 3, kBlue, true}},
        },
    };
}

// The card a picture stands under on `level`'s panel; hints of other levels keep the middle.
float SlotX(int level, int code) {
    // On level 3, with hints 4 and 5, the cards stand at -165 and 165, so code 5 gives 165. Code 2
    // is not on that panel and gives 0, as does every code on a level without paid hints.
    const auto& paid = PaidHintsOf(level);
    int count = static_cast<int>(paid.size());
    for (int i = 0; i < count; ++i) {
        if (paid[i].code == code) return CardX(i, count);
    }
    return 0;
}

// Builds one picture and returns its frame, the object to switch on and off. The frame is a full
// rectangle in the outline's colour; the backdrop laid over it is smaller by kBorder on each side,
// 292 by 182 in 300 by 190, and what stays uncovered is the border. Shapes and caption are
// children of the backdrop, so their offsets count from its centre.
SceneObject& BuildPicture(World& world, SceneObject& panel, const Picture& p, float x) {
    const Color kFrame = Highlights(world.prefs()).outline;
    SceneObject& frame = UiObject(world, p.name, panel, kCentre, x, kPictureY, kPictureWidth,
                                  kPictureHeight, kFrame);
    SceneObject& scene = UiObject(world, "Scene", frame, kCentre, 0, 0, kPictureWidth - 2 * kBorder,
                                  kPictureHeight - 2 * kBorder, kBackdrop);
    // All outlines first, so that where two parts of an item meet no line runs between them.
    for (const Shape& s : p.shapes) {
        if (!s.outlined) continue;
        UiObject(world, "Outline", scene, kCentre, s.x, s.y, s.width + 2 * kOutline,
                 s.height + 2 * kOutline, kFrame);
    }
    // Second pass, in table order and over all the outlines: each fill covers any outline that
    // reaches into it, which leaves the line only round the item as a whole. Shapes without an
    // outline are drawn here too.
    for (const Shape& s : p.shapes) {
        UiObject(world, "Shape", scene, kCentre, s.x, s.y, s.width, s.height, s.color);
    }
    // Added after the shapes so that the words lie on top of them.
    UiText(world, "Caption", scene, PaidHintKey(p.code, "picture"), kCentre, 0, kCaptionY,
           kPictureWidth - 12, 28, 19);
    // Switched off only as a whole, so turning the frame on brings up the backdrop, shapes and
    // caption together.
    frame.SetActive(false);
    return frame;
}

}  // namespace

// The panel should already hold its cards' empty slots, because the pictures are added as later
// children at the same places and have to cover them. Needs a HintsManager that outlives the call
// only as the holder of the references; the table itself is temporary and is gone once the loop
// ends.
void BuildHintPictures(World& world, SceneObject& panel, int level, HintsManager& hints) {
    for (const Picture& p : Pictures(Highlights(world.prefs()))) {
        // Writes the field this entry points to, replacing whatever reference it held.
        hints.*p.field = BuildPicture(world, panel, p, SlotX(level, p.code));
    }
}

}  // namespace content::help
