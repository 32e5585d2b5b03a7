/*
 * Turns a component and what it owns into a nested form text and reads such a text back, both
 * driven by the published property tables of the classes. Writing walks the tables recursively and
 * appends to one string. Reading goes through TFormReader, which follows the nesting of objects
 * and takes words and values from Parser; the table entry of a property decides how its value is
 * read. Every component read is owned by the root, whatever it is nested in, and that is also what
 * the writer expects. Loaded runs only after the whole text has been read.
 */
#include "platform/classes/FormFile.h"

#include "platform/classes/Palette.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <memory>
#include <vector>

namespace classes {

namespace {

// ---- writing ----

void WriteString(std::string& out, const std::string& value) {
    // Printable characters go inside quotes and control characters stand outside as '#' and their
    // decimal code; `quoted` tells whether a quote is open. The text it's, a line feed and 5
    // become 'it''s'#10'5', where the reopened quote keeps the 5 from joining the code.
    bool quoted = false;
    if (value.empty()) {
        out += "''";
        return;
    }
    for (const char ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) {
            if (quoted) {
                out += '\'';
                quoted = false;
            }
            out += '#';
            out += std::to_string(byte);
        } else {
            if (!quoted) {
                out += '\'';
                quoted = true;
            }
            out += ch;
            if (ch == '\'') {
                out += '\'';
            }
        }
    }
    if (quoted) {
        out += '\'';
    }
}

void WriteBinary(std::string& out, const std::string& bytes, const std::string& indent) {
    static const char kHex[] = "0123456789ABCDEF";
    out += "{";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Starts a new line before every 32 bytes, so 33 bytes take two lines and no bytes give
        // "{}". The reader skips these breaks.
        if (i % 32 == 0) {
            out += "\n" + indent + "  ";
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    out += "}";
}

void WriteValue(std::string& out, const TPropInfo& prop, const TPropValue& value,
                const std::string& indent) {
    // Binary data is held in a std::string just like text, so the kind has to be asked before the
    // type.
    if (prop.Kind == TPropKind::pkBinary) {
        WriteBinary(out, std::get<std::string>(value), indent);
    } else if (const bool* b = std::get_if<bool>(&value)) {
        out += *b ? "True" : "False";
    } else if (const std::string* s = std::get_if<std::string>(&value)) {
        WriteString(out, *s);
    } else {
        const std::int64_t number = std::get<std::int64_t>(value);
        // A set is an integer whose named values are bits: with names for 1 and 4, the number 5
        // writes both and 0 writes "[]".
        if (prop.Kind == TPropKind::pkSet) {
            out += '[';
            bool first = true;
            for (const TIdent& ident : prop.Idents) {
                if (number & ident.Value) {
                    out += first ? "" : ", ";
                    out += ident.Name;
                    first = false;
                }
            }
            out += ']';
            return;
        }
        // The first name with this value is written; a number without a name falls through to its
        // digits, and ReadValue accepts either form.
        for (const TIdent& ident : prop.Idents) {
            if (ident.Value == number) {
                out += ident.Name;
                return;
            }
        }
        out += std::to_string(number);
    }
}

void WriteProperties(std::string& out, const TPersistentClass& cls, TPersistent& object,
                     const std::string& prefix, const std::string& indent) {
    // Ancestors go first, so inherited properties stand before the class's own.
    if (cls.Parent) {
        WriteProperties(out, *cls.Parent, object, prefix, indent);
    }
    for (const TPropInfo& prop : cls.Published) {
        if (prop.Kind == TPropKind::pkObject) {
            TPersistent* sub = prop.Object(object);
            // An object property has no line of its own. Its parts are written with its name in
            // front, as in "Colors.Color = ...", and deeper objects lengthen the prefix. Without a
            // `Stored` function the parts are always visited.
            if (sub && (!prop.Stored || prop.Stored(object))) {
                WriteProperties(out, sub->ClassType(), *sub, prefix + std::string(prop.Name) + ".",
                                indent);
            }
        } else if (IsStoredProperty(prop, object)) {
            out += indent + prefix + std::string(prop.Name) + " = ";
            WriteValue(out, prop, prop.Get(object), indent);
            out += '\n';
        }
    }
}

TComponent* NestingParent(const TComponent& root, const TComponent& component) {
    TComponent* parent = component.GetParentComponent();
    // A parent outside the root's own components would never be written, and this component would
    // be lost with it. Such a component, like one without a parent, goes directly under the root.
    if (parent && parent != &root && parent->Owner() == &root) {
        return parent;
    }
    return const_cast<TComponent*>(&root);
}

void WriteObject(std::string& out, const TComponent& root, const TComponent& object,
                 const std::string& indent) {
    out += indent + "object ";
    if (!object.Name().empty()) {
        out += object.Name() + ": ";
    }
    out += std::string(object.ClassName()) + "\n";
    auto& writable = const_cast<TComponent&>(object);
    WriteProperties(out, object.ClassType(), writable, "", indent + "  ");
    // Goes through the root's whole list for each object and picks those nested directly in it.
    // Components owned by anything other than the root are not in the list and are not written.
    for (int i = 0; i < root.ComponentCount(); ++i) {
        const TComponent* child = root.Components(i);
        if (NestingParent(root, *child) == &object) {
            WriteObject(out, root, *child, indent + "  ");
        }
    }
    out += indent + "end\n";
}

// ---- reading ----

class Parser {
  public:
    explicit Parser(std::string_view text) : FText(text) {}

    void SkipBlanks() {
        while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos]))) {
            ++FPos;
        }
    }
    bool AtEnd() {
        SkipBlanks();
        return FPos >= FText.size();
    }
    // Gives '\0' at the end of the text, so callers can compare the result without asking for the
    // end first. Blanks are consumed, the character itself is not.
    char Peek() {
        SkipBlanks();
        return FPos < FText.size() ? FText[FPos] : '\0';
    }
    void Expect(char ch) {
        if (Peek() != ch) {
            Fail(std::string("'") + ch + "' expected");
        }
        ++FPos;
    }
    std::string Ident() {
        SkipBlanks();
        const std::size_t start = FPos;
        // Dots belong to the word, so a path such as "Colors.Color" arrives in one piece for
        // SetProperty to split. A leading digit is let through here; as a component name it is
        // refused by SetName.
        while (FPos < FText.size() && (std::isalnum(static_cast<unsigned char>(FText[FPos])) ||
                                       FText[FPos] == '_' || FText[FPos] == '.')) {
            ++FPos;
        }
        if (FPos == start) {
            Fail("name expected");
        }
        return std::string(FText.substr(start, FPos - start));
    }
    // Reads an optional '-', then an optional '$' for hexadecimal: "-$10" is -16. Sign and digits
    // must touch, since from_chars skips no blanks, and a second '-' fails because the magnitude
    // is unsigned.
    std::int64_t Number() {
        SkipBlanks();
        bool negative = false;
        if (FPos < FText.size() && FText[FPos] == '-') {
            negative = true;
            ++FPos;
        }
        int base = 10;
        if (FPos < FText.size() && FText[FPos] == '$') {
            base = 16;
            ++FPos;
        }
        std::uint64_t magnitude = 0;
        const char* first = FText.data() + FPos;
        const auto [end, error] =
            std::from_chars(first, FText.data() + FText.size(), magnitude, base);
        if (error != std::errc() || end == first) {
            Fail("number expected");
        }
        FPos += static_cast<std::size_t>(end - first);
        // Wider than any property: refused here, before the sign could overflow.
        if (magnitude > 0xFFFFFFFFu) {
            Fail("number out of range");
        }
        return negative ? -static_cast<std::int64_t>(magnitude)
                        : static_cast<std::int64_t>(magnitude);
    }
    std::string String() {
        std::string value;
        bool any = false;
        for (;;) {
            // Peek skips blanks between the pieces, so a string may go on in the next line: 'ab'
            // and then 'cd' read as abcd.
            const char ch = Peek();
            if (ch == '\'') {
                ++FPos;
                for (;;) {
                    if (FPos >= FText.size()) {
                        Fail("unterminated string");
                    }
                    const char c = FText[FPos++];
                    if (c == '\'') {
                        // Looks at the very next character without skipping blanks: only two
                        // touching quotes stand for one quote in the value.
                        if (FPos < FText.size() && FText[FPos] == '\'') {
                            value += '\'';
                            ++FPos;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n' || c == '\r') {
                        Fail("line break inside a string");
                    }
                    value += c;
                }
            } else if (ch == '#') {
                ++FPos;
                const std::int64_t code = Number();
                if (code < 0 || code > 255) {
                    Fail("character code out of range");
                }
                value += static_cast<char>(code);
            } else {
                break;
            }
            any = true;
        }
        if (!any) {
            Fail("string expected");
        }
        return value;
    }
    std::string Binary() {
        Expect('{');
        std::string bytes;
        // The first digit of a pair waits here, and -1 means that none does. "1F" keeps 1 and then
        // adds the byte 1 * 16 + 15 = 31.
        int high = -1;
        for (;;) {
            const char ch = Peek();
            // Also steps on at the end of the text, where Peek gave '\0'; that is no digit, so
            // Fail ends the loop.
            ++FPos;
            if (ch == '}') {
                break;
            }
            int digit = -1;
            if (ch >= '0' && ch <= '9') {
                digit = ch - '0';
            } else if (ch >= 'A' && ch <= 'F') {
                digit = ch - 'A' + 10;
            } else if (ch >= 'a' && ch <= 'f') {
                digit = ch - 'a' + 10;
            } else {
                Fail("hexadecimal data expected");
            }
            if (high < 0) {
                high = digit;
            } else {
                bytes += static_cast<char>(high * 16 + digit);
                high = -1;
            }
        }
        if (high >= 0) {
            Fail("odd number of hexadecimal digits");
        }
        return bytes;
    }
    // Counts the line breaks before the current position. That position may lie one past the end,
    // hence the second bound. Since it never returns, callers need no code for the case after a
    // failure.
    [[noreturn]] void Fail(const std::string& what) const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < FPos && i < FText.size(); ++i) {
            line += FText[i] == '\n';
        }
        throw EReadError("line " + std::to_string(line) + ": " + what);
    }

  private:
    std::string_view FText;
    std::size_t FPos = 0;
};

std::int64_t IdentValue(Parser& parser, const TPropInfo& prop, const std::string& name) {
    for (const TIdent& ident : prop.Idents) {
        if (ident.Name == name) {
            return ident.Value;
        }
    }
    parser.Fail("'" + name + "' is no value of " + std::string(prop.Name));
}

TPropValue ReadValue(Parser& parser, const TPropInfo& prop, const TPersistent& object) {
    if (prop.Kind == TPropKind::pkBinary) {
        return parser.Binary();
    }
    if (prop.Kind == TPropKind::pkSet) {
        parser.Expect('[');
        std::int64_t mask = 0;
        // Lets "[]" through as the empty set. After a comma another name is required, so "[a,]"
        // fails.
        if (parser.Peek() != ']') {
            for (;;) {
                mask |= IdentValue(parser, prop, parser.Ident());
                if (parser.Peek() != ',') {
                    break;
                }
                parser.Expect(',');
            }
        }
        parser.Expect(']');
        return mask;
    }
    // The table does not name the plain types, so the property's present value shows whether a
    // string, a Boolean or an integer is wanted.
    const TPropValue current = prop.Get(object);
    if (std::holds_alternative<std::string>(current)) {
        return parser.String();
    }
    const char first = parser.Peek();
    const bool numeric =
        first == '-' || first == '$' || std::isdigit(static_cast<unsigned char>(first));
    if (std::holds_alternative<bool>(current)) {
        const std::string word = parser.Ident();
        if (word != "True" && word != "False") {
            parser.Fail("True or False expected for " + std::string(prop.Name));
        }
        return word == "True";
    }
    // Anything that does not start like a number has to be one of the property's named values.
    if (!numeric) {
        return IdentValue(parser, prop, parser.Ident());
    }
    // Every integer property is 32 bits wide; a bigger number would be cut, not stored.
    const std::int64_t number = parser.Number();
    if (number < INT32_MIN || number > INT32_MAX) {
        parser.Fail("number out of range for " + std::string(prop.Name));
    }
    return number;
}

}  // namespace

// Reads one form text; a friend of TComponent for the loading state.
class TFormReader {
  public:
    TFormReader(std::string_view text, TComponent& root) : FParser(text), FRoot(root) {}

    // Reads the whole text or throws. On failure the components made so far are freed, but
    // properties already set on the root keep their new values.
    void Run() {
        try {
            if (FParser.Ident() != "object") {
                FParser.Fail("'object' expected");
            }
            ReadObject(nullptr);
            if (!FParser.AtEnd()) {
                FParser.Fail("text after the end of the form");
            }
        } catch (...) {
            // Made in order, parents before what they hold: freed the other way round.
            while (!FMade.empty()) {
                // The destructor takes the component off the root's list, so the root will not
                // free it a second time.
                delete FMade.back();
                FMade.pop_back();
            }
            FRoot.FComponentState &= ~csLoading;
            throw;
        }
        // Waits for the whole text so that every component finds the others complete. The root
        // goes first, then the rest in the order they were made, parents before what they hold.
        FRoot.Loaded();
        for (TComponent* made : FMade) {
            made->Loaded();
        }
    }

  private:
    // The word "object" has been read.
    void ReadObject(TComponent* enclosing) {
        // Each nested object is a recursive call, so the limit bounds the stack a text can use.
        // The root counts as 1, which makes the 65th level fail.
        constexpr int kMaxDepth = 64;
        if (++FDepth > kMaxDepth) {
            FParser.Fail("objects nested too deep");
        }
        std::string name = FParser.Ident();
        std::string className = name;
        // "object Cell: TFoo" has a name and a class; in "object TFoo" the single word is the
        // class and the name stays empty.
        if (FParser.Peek() == ':') {
            FParser.Expect(':');
            className = FParser.Ident();
        } else {
            name.clear();
        }
        TComponent* object = nullptr;
        if (!enclosing) {
            if (className != FRoot.ClassName()) {
                FParser.Fail("the form holds a " + className + ", not a " +
                             std::string(FRoot.ClassName()));
            }
            // The root exists already and is only filled in. It is not put into FMade, so a
            // failure does not free it.
            object = &FRoot;
        } else {
            const TComponentClass* cls = FindComponentClass(className);
            if (!cls || !cls->Create) {
                FParser.Fail("class " + className + " not found");
            }
            // The root becomes the owner even of deeply nested objects; the nesting is passed on
            // separately as the parent below. NestingParent relies on this when the form is
            // written again.
            object = cls->Create(&FRoot);
            FMade.push_back(object);
        }
        // Set before the parent, the name and the properties, so that the setters called from here
        // on can see that a form is being read.
        object->FComponentState |= csLoading;
        if (enclosing) {
            object->SetParentComponent(enclosing);
        }
        try {
            object->SetName(name);
        } catch (const EComponentError& e) {
            // Turns the naming error into a read error that carries the line number.
            FParser.Fail(e.what());
        }
        for (;;) {
            const std::string word = FParser.Ident();
            // "end" and "object" are taken as keywords first, so neither can serve as a property
            // name.
            if (word == "end") {
                --FDepth;
                return;
            }
            if (word == "object") {
                ReadObject(object);
            } else {
                SetProperty(*object, word);
            }
        }
    }

    // Follows a dotted path one object at a time: for "Colors.Color" it finds Colors, makes that
    // object the target and then sets Color on it. Each name is looked up in the actual class of
    // the current target.
    void SetProperty(TPersistent& object, const std::string& path) {
        FParser.Expect('=');
        TPersistent* target = &object;
        std::string_view rest = path;
        for (;;) {
            const std::size_t dot = rest.find('.');
            const std::string_view name = rest.substr(0, dot);
            const TPropInfo* prop = FindProperty(target->ClassType(), name);
            if (!prop) {
                FParser.Fail(std::string(target->ClassName()) + " has no property " +
                             std::string(name));
            }
            if (dot == std::string_view::npos) {
                // A whole object cannot be assigned, only its parts, and a property without a
                // setter can be written to a text but not read from one.
                if (prop->Kind == TPropKind::pkObject || !prop->Set) {
                    FParser.Fail("property " + path + " cannot be set");
                }
                const TPropValue value = ReadValue(FParser, *prop, *target);
                prop->Set(*target, value);
                return;
            }
            if (prop->Kind != TPropKind::pkObject) {
                FParser.Fail(std::string(name) + " has no parts");
            }
            target = prop->Object(*target);
            rest = rest.substr(dot + 1);
        }
    }

    Parser FParser;
    TComponent& FRoot;
    // Components made by this reading, in order of creation; needed to undo a failure and to call
    // Loaded. The root owns them throughout.
    std::vector<TComponent*> FMade;
    int FDepth = 0;
};

std::string WriteComponentText(const TComponent& root) {
    std::string out;
    // The root is passed twice: as the owner whose list is searched at every level and as the
    // first object to write.
    WriteObject(out, root, root, "");
    return out;
}

void ReadComponentText(std::string_view text, TComponent& root) {
    TFormReader(text, root).Run();
}

}  // namespace classes
