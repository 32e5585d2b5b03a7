// Assignment, loading and the text form format, with a small component of every kind of value.
#include "platform/classes/Component.h"
#include "platform/classes/FormFile.h"
#include "platform/classes/Palette.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace classes;
using graphics::TColor;

namespace {

enum TShape : std::uint8_t { shRound, shSquare, shStar };

// Names in the order Loaded was called, shared by all TThing objects. Clear it before a read whose
// order is to be checked.
std::vector<std::string> loadedOrder;

// Its properties cover a truth value, an integer, a string, an enumeration, a colour and two
// objects. The form code reaches them only through kThingProperties and ClassInfo, so a new
// property needs a row there as well as its accessors.
class TThing : public TComponent {
  public:
    explicit TThing(TComponent* owner) : TComponent(owner) {}
    ~TThing() override = default;

    bool Lit() const { return FLit; }
    void SetLit(bool v) { FLit = v; }
    std::int64_t Count() const { return FCount; }
    void SetCount(std::int64_t v) { FCount = v; }
    const std::string& Text() const { return FText; }
    void SetText(std::string v) { FText = std::move(v); }
    TShape Shape() const { return FShape; }
    void SetShape(TShape v) { FShape = v; }
    TColor Colour() const { return FColour; }
    void SetColour(TColor v) { FColour = v; }
    // Hands out the member itself, which the component keeps owning. There is no setter: a form
    // file's Font.Color is set on this object in place.
    graphics::TFont* Font() { return &FFont; }
    graphics::TBitmap* Picture() { return &FPicture; }
    // The parent decides where the component is nested in the text; the owner given to the
    // constructor decides who frees it. The two may differ.
    TComponent* GetParentComponent() const override { return FParent; }
    void SetParentComponent(TComponent* parent) override { FParent = parent; }
    void Loaded() override {
        TComponent::Loaded();
        loadedOrder.push_back(Name());
    }

    const TPersistentClass& ClassType() const override { return ClassInfo; }
    static const TPersistentClass ClassInfo;

  private:
    // These starting values must equal the defaults in kThingProperties, because a value equal to
    // its default is not written. If FCount started at 5 while the table said 3, a stored 3 would
    // be left out and come back as 5.
    bool FLit = false;
    std::int64_t FCount = 3;
    std::string FText;
    TShape FShape = shRound;
    TColor FColour = graphics::clBtnFace;
    graphics::TFont FFont;
    graphics::TBitmap FPicture;
    TComponent* FParent = nullptr;
};

// Used in both directions: shStar is written by name, and a name not listed here, such as shOval,
// is a read error.
constexpr TIdent kShapes[] = {{shRound, "shRound"}, {shSquare, "shSquare"}, {shStar, "shStar"}};

// Rows are written in this order. Text has no default, so it is written even when empty, as Root
// shows below. Font and Picture have no reader or writer of their own; SubObject leads to the
// object, whose properties appear under dotted names such as Font.Color.
const TPropInfo kThingProperties[] = {
    {"Lit", TPropValue(false), ReadProperty<TThing, &TThing::Lit>,
     WriteProperty<TThing, &TThing::SetLit>},
    {"Count", TPropValue(std::int64_t{3}), ReadProperty<TThing, &TThing::Count>,
     WriteProperty<TThing, &TThing::SetCount>},
    {"Text", std::nullopt, ReadProperty<TThing, &TThing::Text>,
     WriteProperty<TThing, &TThing::SetText>},
    {"Shape", TPropValue(std::int64_t{shRound}), ReadProperty<TThing, &TThing::Shape>,
     WriteProperty<TThing, &TThing::SetShape>, TPropKind::pkValue, kShapes},
    {"Colour", TPropValue(std::int64_t{graphics::clBtnFace}), ReadProperty<TThing, &TThing::Colour>,
     WriteProperty<TThing, &TThing::SetColour>, TPropKind::pkValue, graphics::ColorIdents()},
    {"Font",
     std::nullopt,
     nullptr,
     nullptr,
     TPropKind::pkObject,
     {},
     SubObject<TThing, &TThing::Font>},
    {"Picture",
     std::nullopt,
     nullptr,
     nullptr,
     TPropKind::pkObject,
     {},
     SubObject<TThing, &TThing::Picture>},
};

// Links to the base class's information and gives the reader a way to make a TThing from its class
// name. The new object is handed to its owner.
const TPersistentClass TThing::ClassInfo{
    "TThing", &TComponent::ClassInfo, kThingProperties,
    [](TComponent* owner) -> TComponent* { return new TThing(owner); }};

}  // namespace

TEST(Persistent, AssignmentErrorNamesBothClasses) {
    graphics::TFont font;
    graphics::TBitmap bitmap;
    try {
        bitmap.Assign(&font);
        // Reached only if Assign did not throw.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TFont to a TBitmap");
    }
    try {
        font.Assign(nullptr);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a nil to a TFont");
    }
}

TEST(FormFile, StoresWhatDiffersAndReadsItBack) {
    // Nested objects are created by class name, so TThing must be registered before a text is
    // read. The root is not created: the caller passes it in.
    RegisterComponents("Test things", {&TThing::ClassInfo});
    TThing root(nullptr);
    root.SetName("Root");
    // Owned by root, which frees it, so there is no delete here.
    auto* a = new TThing(&root);
    a->SetName("A");
    a->SetParentComponent(&root);
    // Root owns B as well, although its parent is A.
    auto* b = new TThing(&root);
    b->SetName("B");
    b->SetParentComponent(a);  // nested in A
    a->SetLit(true);
    // In the text a quote is doubled, and control characters stand outside the quotes as # and
    // their number.
    a->SetText("it's\r\n日本語\x01");
    a->SetShape(shStar);
    // No colour name fits this value, so it is written as a number: 1 + 2 * 256 + 3 * 65536 =
    // 197121.
    a->SetColour(graphics::RGB(1, 2, 3));
    a->Font()->SetColor(graphics::clRed);
    a->Font()->SetStyle(graphics::fsBold | graphics::fsItalic);
    b->SetCount(-7);
    // The length is given because the text holds a zero byte: 3 + 1 + 4 + 2 + 2 = 12. The bytes FF
    // FE are not valid UTF-8 and must pass through unchanged.
    b->SetText(std::string("nul\0here\xff\xfe#'", 12));
    b->SetColour(graphics::clBtnHighlight);
    b->Picture()->SetWidth(2);
    b->Picture()->SetHeight(1);
    // The second of two pixels. It is stored low byte first, so the picture data ends in EFCDAB00.
    b->Picture()->ScanLine(0)[1] = 0x00ABCDEF;

    const std::string text = WriteComponentText(root);
    EXPECT_EQ(text,
              "object Root: TThing\n"
              "  Text = ''\n"
              "  object A: TThing\n"
              "    Lit = True\n"
              "    Text = 'it''s'#13#10'日本語'#1\n"
              "    Shape = shStar\n"
              "    Colour = 197121\n"
              "    Font.Color = clRed\n"
              "    Font.Style = [fsBold, fsItalic]\n"
              "    object B: TThing\n"
              "      Count = -7\n"
              "      Text = 'nul'#0'here\xff\xfe#'''\n"
              "      Colour = clBtnHighlight\n"
              "      Picture.Data = {\n"
              "        0200000001000000010000000000002000000000EFCDAB00}\n"
              "    end\n"
              "  end\n"
              "end\n");

    loadedOrder.clear();
    TThing copy(nullptr);
    ReadComponentText(text, copy);
    // Writing the copy again compares all stored properties at once.
    EXPECT_EQ(WriteComponentText(copy), text);
    // Stops the test here if a component is missing, as the next lines use both.
    ASSERT_EQ(copy.ComponentCount(), 2);
    // Both are direct components of the root, in the order of the text, even though B is nested in
    // A.
    auto* b2 = static_cast<TThing*>(copy.Components(1));
    EXPECT_EQ(b2->GetParentComponent(), copy.Components(0));
    EXPECT_EQ(b2->Picture()->ScanLine(0)[1], 0x00ABCDEFu);
    EXPECT_EQ(loadedOrder, (std::vector<std::string>{"Root", "A", "B"}));
    EXPECT_EQ(b2->ComponentState() & csLoading, 0);
}

TEST(Component, NamesAreIdentifiers) {
    TThing thing(nullptr);
    thing.SetName("Button_1");
    for (const char* bad : {"1st", "a b", "a.b", "名前", "a\nb"}) {
        EXPECT_THROW(thing.SetName(bad), EComponentError) << bad;
    }
    // A refused name leaves the old one in place.
    EXPECT_EQ(thing.Name(), "Button_1");
    thing.SetName("");
}

TEST(FormFile, ABadTextFreesWhatItMadeAndSaysWhere) {
    RegisterComponents("Test things", {&TThing::ClassInfo});
    // Each text fails for its own reason, among them an unknown name, a wrong kind of value, an
    // open string and a missing end. 2147483648 is one more than a signed 32-bit integer holds and
    // is refused although FCount has 64 bits.
    const char* bad[] = {
        "object R: TThing\n  object A: TThing\n    Shape = shOval\n  end\nend\n",
        "object R: TThing\n  object A: TNothing\n  end\nend\n",
        "object R: TThing\n  Nothing = 1\nend\n",
        "object R: TThing\n  Lit = 1\nend\n",
        "object R: TThing\n  Text = 'open\nend\n",
        "object R: TThing\n  Picture.Data = {0102}\nend\n",
        "object R: TOther\nend\n",
        "object R: TThing\n  object A: TThing\n  end\n",
        "object R: TThing\n  Count = 2147483648\nend\n",
        "object R: TThing\n  Count = -9223372036854775808\nend\n",
    };
    for (const char* text : bad) {
        TThing root(nullptr);
        EXPECT_THROW(ReadComponentText(text, root), EReadError) << text;
        // Where A was already made when the error came, it must be gone again and no longer listed
        // by the root.
        EXPECT_EQ(root.ComponentCount(), 0) << text;
    }
    std::string deep = "object R: TThing\n";
    // Nesting this deep must end in a read error, not in an exhausted call stack.
    for (int i = 0; i < 100000; ++i) {
        deep += "object A: TThing\n";
    }
    TThing deepRoot(nullptr);
    EXPECT_THROW(ReadComponentText(deep, deepRoot), EReadError);
    EXPECT_EQ(deepRoot.ComponentCount(), 0);

    TThing root(nullptr);
    try {
        ReadComponentText("object R: TThing\n\n  Count = x\nend\n", root);
    } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, 7), "line 3:");
    }
}
