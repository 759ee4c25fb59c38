#pragma once
// The mapping between a page's controls and its setting items, as data. Most of what a settings
// page loads and stores is one of a few kinds of mapping (a radio group, a check box, a combo of
// choices, a slider, a number edit, a text edit); a page lists its items as Binding rows, in the
// order it stores them, and the walkers below load, validate and store the whole table. What is
// truly a page's own (a value kept from the last load, a rule between two controls) is a Custom
// row or a hook of the page.
//
//   const BindingTable& AdminNumberBindings()
//   {
//       static const BindingTable table{"ADMINSTRATOR_NO_DLG", {
//           NumberEdit("ADMINSTRATOR_NO", 2192, {.width = 6, .zeroPad = true},
//                      MinLengthCheck(6, INPUT_TYPE_DIGITS, 0x80030007)),
//           Radios("ADM_NO_RESTRICT_COLOR_COPY", {{2200, 0}, {2201, 1}}, {.loadFallback = 2200}),
//       }};
//       return table;
//   }
//
// Rules every walker keeps:
// - Storing walks the rows in table order, so a later row of the same item overwrites an earlier.
// - A row applies to the variant when its `applies` predicate says so (none: always). A row that
//   does not apply is neither loaded nor stored (the items a page stores only for some variants).
//   A hidden or disabled control is loaded and stored like any other: what was loaded, normalised,
//   goes back.
// - Nothing selected in a combo stores -1; the "none checked" value of a radio group is its own.
// - Loading never runs a page's user-only side effects: the bound page is "loading" meanwhile.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/input_check.h"
#include "core/result_codes.h"
#include "model/dialog_rows.h"
#include "pages/binding/control_rules.h"

namespace qnk {

class PageControls;

// What a row's predicates may ask: the build's identity and the page's own state.
struct BindContext {
    std::uint32_t variantMask = 0;
    int modelCode = 0;
    bool knownModel = false;
    // Built from theApp.
    static BindContext FromApp();
};
using BindPredicate = std::function<bool(const BindContext&)>;
// The row applies when the variant mask shares a bit with mask.
BindPredicate WhenMask(std::uint32_t mask);

enum class BindKind { Radio, Check, Combo, Slider, Number, Text, Custom };

// ---- radio group ----------------------------------------------------------------------------
struct RadioChoice {
    int ctrlId;
    int value;
};
struct RadioOptions {
    // Checked on load when no choice has the (pre-mapped) value; 0 leaves every radio unchecked.
    int loadFallback = 0;
    // Stored when no radio of the choices is checked.
    int noneChecked = 0;
    // Applied to the stored value before the lookup (e.g. "not 0 -> 1"); none: the value itself.
    std::function<int(int)> preMap{};
};

// The pre-map of the groups that read every value but 0 as 1.
int NonZeroAsOne(int value);

// ---- check box --------------------------------------------------------------------------------
// Checked when the value is not 0 / equals onValue / is anything but offValue.
enum class CheckLoad { NonZero, ExactlyOn, UnlessOff };
struct CheckOptions {
    CheckLoad load = CheckLoad::NonZero;
    int onValue = 1;   // stored when checked
    int offValue = 0;  // stored when unchecked
};

// ---- combo of choices -------------------------------------------------------------------------
enum class ComboFallback {
    FirstRow,  // a value no offered row has selects the first row
    Value,     // ... selects the row of fallbackValue (the first row when none has it)
    None,      // ... selects nothing
};
struct ComboOptions {
    const ComboValueItem* rows = nullptr;  // the choice table, ended as every choice table
    // Which rows are offered: none means the row's mask shares a bit with the variant mask.
    std::function<bool(const ComboValueItem&, const BindContext&)> rowFilter{};
    // The stored value of a row: its value column, or its extra column for the tables that keep
    // the device value there.
    bool valueFromExtra = false;
    ComboFallback fallback = ComboFallback::FirstRow;
    int fallbackValue = 0;
};

// ---- slider -----------------------------------------------------------------------------------
struct SliderOptions {
    int minimum = 0;
    int maximum = 0;
    // Value -> position and back. None: position = value + offset, value = position - offset,
    // a value outside the range loads loadFallback, a position outside it stores saveFallback.
    int offset = 0;
    std::optional<int> loadFallback{};  // none: clamp into the range
    std::optional<int> saveFallback{};  // none: clamp into the range
    std::function<int(int)> toPosition{};  // replaces offset and loadFallback
    std::function<int(int)> toValue{};     // replaces offset and saveFallback
    // The label that shows the position, or 0. Its text is "%i" of the position + the text of
    // suffixKey, or the text of formatKey with the position filled in by the safe formatter. The
    // load sets it, and so does UpdateSliderLabels (the bound page calls it when a slider moves).
    int labelCtrl = 0;
    const char* suffixKey = nullptr;
    const char* formatKey = nullptr;
};

// ---- number edit ------------------------------------------------------------------------------
struct NumberOptions {
    int width = 0;        // at least this many digits
    bool zeroPad = false;  // "%06d" rather than "%6d"
    // -1 stored shows an empty edit, and an empty edit stores -1.
    bool emptyIsMinusOne = false;
};

// ---- text edit --------------------------------------------------------------------------------
struct TextOptions {
    // Characters the device field holds (its length without the closing 0); 0: unbounded.
    // The stored text is what the device character set keeps of the edit's text.
    int deviceChars = 0;
};

// ---- custom -----------------------------------------------------------------------------------
struct CustomOptions {
    std::function<void(PageControls&, int value)> load{};
    std::function<int(const PageControls&, int loadedValue)> store{};  // loadedValue: as last loaded
};

// A check of a row's control before anything is stored: 0, or the code to report (the row's
// control is then the failing control unless failCtrl names another).
struct BindCheck {
    std::function<QnkResult(const PageControls&, int ctrlId)> check{};
    int failCtrl = 0;
};

struct Binding {
    BindKind kind = BindKind::Custom;
    const char* item = nullptr;     // the item key in the table's section
    const char* section = nullptr;  // null: the table's section
    int ctrlId = 0;                 // the control (a radio group: its first choice's control)
    BindPredicate applies{};          // none: every variant
    std::vector<RadioChoice> radios{};
    RadioOptions radio{};
    CheckOptions checkBox{};
    ComboOptions combo{};
    SliderOptions slider{};
    NumberOptions number{};
    TextOptions text{};
    CustomOptions custom{};
    std::vector<BindCheck> checks{};  // run in order by ValidateBindings

    // Chainable refinements of a row built by the makers below.
    Binding&& When(BindPredicate predicate) &&;
    Binding&& InSection(const char* otherSection) &&;
    Binding&& Checked(BindCheck check) &&;
};

Binding Radios(const char* item, std::vector<RadioChoice> choices, RadioOptions options = {});
Binding CheckBox(const char* item, int ctrlId, CheckOptions options = {});
// A switch stored as 0 for on: checked unless the value is 1 (a stray 5 shows on and goes back as
// 0); stores 0 when checked, 1 when not.
Binding InvertedCheckBox(const char* item, int ctrlId);
Binding Combo(const char* item, int ctrlId, ComboOptions options);
Binding Slider(const char* item, int ctrlId, SliderOptions options);
Binding NumberEdit(const char* item, int ctrlId, NumberOptions options = {});
Binding TextEdit(const char* item, int ctrlId, TextOptions options = {});
Binding CustomItem(const char* item, int ctrlId, CustomOptions options);

// A page's rows with the section they live in.
struct BindingTable {
    const char* section = nullptr;
    std::vector<Binding> rows{};
};

// Which setting values the walkers last loaded, per row (for Custom rows' loadedValue and for
// pages that store a kept value back).
struct BindingState {
    std::vector<int> loadedValues{};
    std::vector<QString> loadedTexts{};
};

// ---- walkers ----------------------------------------------------------------------------------
// Fills every applying row's control from the setting store.
void LoadBindings(const BindingTable& table, PageControls& controls, const BindContext& context,
                  BindingState* state = nullptr);
// The first failing check of the applying rows, in table order: its code and failing control
// (failCtrl = -1 and 0 when every check passes). Before a text row's own checks, its text must be
// one the device character set holds whole (else kTextRefusedCode): a text the set cannot hold
// would be cut at its first such character when stored. With the state of the last load, a text
// still as it was loaded passes that test (the user did not type it and may not be able to).
inline constexpr QnkResult kTextRefusedCode = E_INVALID_RANGE_VALUE;
QnkResult ValidateBindings(const BindingTable& table, const PageControls& controls,
                           const BindContext& context, int& failCtrl, const BindingState* state = nullptr);
// Writes every applying row's item from its control, in table order.
void StoreBindings(const BindingTable& table, const PageControls& controls, const BindContext& context,
                   const BindingState* state = nullptr);

// Sets the value label of every applying slider row from its slider's position now.
void UpdateSliderLabels(const BindingTable& table, PageControls& controls, const BindContext& context);

// The value a row would store from the controls now (tests and pages with rules between rows).
int BoundValue(const Binding& row, const PageControls& controls, int loadedValue = 0);
// The text of a row's control as it would be stored (text rows).
QString BoundText(const Binding& row, const PageControls& controls);

// The shared checks.
// The edit's text has at least minChars characters and passes IsValidInputText(inputType, mode).
BindCheck MinLengthCheck(int minChars, int inputType, QnkResult code);
// The edit's number (saturating parse) lies in minimum..maximum; an empty edit fails unless
// emptyPasses.
BindCheck RangeCheck(int minimum, int maximum, QnkResult code, bool emptyPasses = false);
// The edit's text passes IsValidInputText(inputType, mode); an empty text passes when allowed.
BindCheck InputTextCheck(int inputType, int mode, QnkResult code, bool emptyPasses = true);

// ---- show, enable and text rules --------------------------------------------------------------
// Controls shown (or enabled) while a predicate over the context holds: applied once at set-up.
struct VariantRule {
    std::vector<int> ctrlIds{};
    BindPredicate when{};
    bool show = true;    // the rule shows/hides
    bool enable = true;  // the rule enables/disables
};
void ApplyVariantRules(const std::vector<VariantRule>& rules, PageControls& controls,
                       const BindContext& context);

// How a page puts its text table on its controls.
struct TextPolicy {
    // Rows whose mask shares no bit with the variant mask hide and disable their control (else
    // they only set no text).
    bool hideUnmatched = false;
    // The table has no mask column: every row applies.
    bool noMaskColumn = false;
    // A further condition a row must meet to apply (none: the mask alone).
    std::function<bool(const DlgTextItem&, const BindContext&)> extra{};
};
// Sets the text of every applying row with a key (through lookUp, the text table in the program)
// and, under hideUnmatched, hides and disables the controls of rows that do not apply.
void ApplyTextTable(const DlgTextItem* rows, const TextPolicy& policy, PageControls& controls,
                    const BindContext& context, const std::function<QString(const QString&)>& lookUp);

// Every (section, item) a table names, for the test that checks them against the setting tables.
struct BoundKey {
    QString section{};
    QString item{};
};
std::vector<BoundKey> BoundKeys(const BindingTable& table);

// A page's or dialog's tables by name, for the catalogues of the page libraries: the tests check
// every (section, item) of the bindings against the setting tables, and every text key (text
// table, the bindings' choice tables and label keys, the other choice tables) against the
// English text table.
struct PageTables {
    const char* name = nullptr;
    const BindingTable& (*bindings)() = nullptr;  // null: a page or dialog without bindings
    const DlgTextItem* texts = nullptr;  // null: no text table
    std::vector<const ComboValueItem*> otherChoices{};  // choice tables no binding row names
};

}  // namespace qnk
