/*
 * Builds Binding rows through the maker functions and their chained refinements, then walks a
 * BindingTable in row order to move values between the setting store and a page's controls.
 * LoadBindings reads each applying row's stored int or string, hands it to the per-kind loader,
 * and can record it per row in a BindingState. ValidateBindings and StoreBindings later walk the
 * same rows with that state: the first to run the device-charset test and the row checks, the
 * second to write BoundValue or BoundText back. The check makers, the variant rules, the
 * text-table filler and BoundKeys are free helpers over the same tables.
 */
#include "pages/binding/page_binding.h"

#include <QStringView>
#include <algorithm>
#include <climits>
#include <utility>

#include "app/input_check.h"
#include "core/app.h"
#include "core/text_format.h"
#include "core/text_table.h"
#include "model/device_charset.h"
#include "model/setting_store.h"
#include "pages/binding/page_controls.h"
#include "platform/number_parse.h"

namespace qnk {

// knownModel is true for any non-zero flag in theApp.
BindContext BindContext::FromApp()
{
    BindContext context;
    context.variantMask = theApp.m_dwVariantMask;
    context.modelCode = theApp.m_wModelCode;
    context.knownModel = theApp.m_bKnownModel != 0;
    return context;
}

BindPredicate WhenMask(std::uint32_t mask)
{
    // The mask is captured by value; for example, mask 0x6 with variant mask 0x2 applies, and a
    // mask of 0 never applies.
    return [mask](const BindContext& context) { return (context.variantMask & mask) != 0; };
}

int NonZeroAsOne(int value)
{
    // For example, 5 and -1 both become 1, and only 0 stays 0.
    return value != 0 ? 1 : 0;
}

// ---- rows -------------------------------------------------------------------------------------

Binding&& Binding::When(BindPredicate predicate) &&
{
    // Two predicates combine as AND, with the earlier one asked first, so the later one is never
    // run for a variant the earlier rejects. An empty predicate leaves `applies` as it was.
    if (applies && predicate) {
        applies = [first = std::move(applies), second = std::move(predicate)](const BindContext& context) {
            return first(context) && second(context);
        };
    } else if (predicate) {
        applies = std::move(predicate);
    }
    // Returning an rvalue reference to *this lets the makers' temporaries chain, as in
    // CheckBox(...).When(...).Checked(...).
    return std::move(*this);
}

Binding&& Binding::InSection(const char* otherSection) &&
{
    // Only the pointer is kept, so the string must live as long as the table; string literals do.
    section = otherSection;
    return std::move(*this);
}

Binding&& Binding::Checked(BindCheck check) &&
{
    // Checks run in the order they were added, and ValidateBindings stops at the first failure.
    checks.push_back(std::move(check));
    return std::move(*this);
}

namespace {

Binding MakeRow(BindKind kind, const char* item, int ctrlId)
{
    Binding row;
    row.kind = kind;
    row.item = item;
    row.ctrlId = ctrlId;
    return row;
}

}  // namespace

Binding Radios(const char* item, std::vector<RadioChoice> choices, RadioOptions options)
{
    // With no choices the row gets control 0.
    Binding row = MakeRow(BindKind::Radio, item, choices.empty() ? 0 : choices.front().ctrlId);
    row.radios = std::move(choices);
    row.radio = std::move(options);
    return row;
}

Binding CheckBox(const char* item, int ctrlId, CheckOptions options)
{
    Binding row = MakeRow(BindKind::Check, item, ctrlId);
    row.checkBox = options;
    return row;
}

Binding InvertedCheckBox(const char* item, int ctrlId)
{
    return CheckBox(item, ctrlId, {.load = CheckLoad::UnlessOff, .onValue = 0, .offValue = 1});
}

Binding Combo(const char* item, int ctrlId, ComboOptions options)
{
    Binding row = MakeRow(BindKind::Combo, item, ctrlId);
    row.combo = std::move(options);
    return row;
}

Binding Slider(const char* item, int ctrlId, SliderOptions options)
{
    Binding row = MakeRow(BindKind::Slider, item, ctrlId);
    row.slider = std::move(options);
    return row;
}

Binding NumberEdit(const char* item, int ctrlId, NumberOptions options)
{
    Binding row = MakeRow(BindKind::Number, item, ctrlId);
    row.number = options;
    return row;
}

Binding TextEdit(const char* item, int ctrlId, TextOptions options)
{
    Binding row = MakeRow(BindKind::Text, item, ctrlId);
    row.text = options;
    return row;
}

Binding CustomItem(const char* item, int ctrlId, CustomOptions options)
{
    Binding row = MakeRow(BindKind::Custom, item, ctrlId);
    row.custom = std::move(options);
    return row;
}

// ---- one row ----------------------------------------------------------------------------------

namespace {

bool RowApplies(const Binding& row, const BindContext& context)
{
    // A row without a predicate applies to every variant.
    return !row.applies || row.applies(context);
}

QString SectionOf(const BindingTable& table, const Binding& row)
{
    // The row's own section wins over the table's; both are read as Latin-1.
    return QString::fromLatin1(row.section ? row.section : table.section);
}

QString ItemOf(const Binding& row)
{
    return QString::fromLatin1(row.item);
}

bool HasItem(const Binding& row)
{
    // A null or empty item means the row has no setting: it loads 0 or an empty text and is never
    // stored.
    return row.item && *row.item;
}

// ---- radio group

void LoadRadios(const Binding& row, PageControls& controls, int stored)
{
    // For example, with preMap NonZeroAsOne and choices {{2200, 0}, {2201, 1}}, a stored 7 maps to
    // 1 and checks 2201. With no match, loadFallback is checked. For duplicate values, the first
    // choice in list order wins.
    const int value = row.radio.preMap ? row.radio.preMap(stored) : stored;
    int checkId = row.radio.loadFallback;
    for (const RadioChoice& choice : row.radios) {
        if (choice.value == value) {
            checkId = choice.ctrlId;
            break;
        }
    }
    // Uncheck first, so that the group never holds two checked radios on the way.
    for (const RadioChoice& choice : row.radios) {
        if (choice.ctrlId != checkId)
            controls.SetChecked(choice.ctrlId, false);
    }
    // A checkId of 0 leaves the whole group unchecked, because the loop above has already cleared
    // every radio.
    if (checkId != 0)
        controls.SetChecked(checkId, true);
}

int RadiosValue(const Binding& row, const PageControls& controls)
{
    // The first checked radio in choice order decides; if none is checked, the group's own
    // noneChecked value is stored.
    for (const RadioChoice& choice : row.radios) {
        if (controls.IsChecked(choice.ctrlId))
            return choice.value;
    }
    return row.radio.noneChecked;
}

// ---- check box

void LoadCheck(const Binding& row, PageControls& controls, int stored)
{
    // For example, with onValue 1 a stored 2 loads checked under NonZero and UnlessOff (offValue
    // 0), but unchecked under ExactlyOn.
    const bool checked = row.checkBox.load == CheckLoad::NonZero     ? stored != 0
                         : row.checkBox.load == CheckLoad::ExactlyOn ? stored == row.checkBox.onValue
                                                                     : stored != row.checkBox.offValue;
    controls.SetChecked(row.ctrlId, checked);
}

int CheckValue(const Binding& row, const PageControls& controls)
{
    return controls.IsChecked(row.ctrlId) ? row.checkBox.onValue : row.checkBox.offValue;
}

// ---- combo

int ChoiceData(const ComboOptions& options, const ComboValueItem& choice)
{
    return options.valueFromExtra ? choice.extra : choice.value;
}

bool ChoiceOffered(const ComboOptions& options, const ComboValueItem& choice, const BindContext& context)
{
    // A rowFilter replaces the mask test rather than adding to it.
    return options.rowFilter ? options.rowFilter(choice, context) : ComboRowApplies(choice, context.variantMask);
}

void LoadCombo(const Binding& row, PageControls& controls, const BindContext& context, int stored)
{
    const ComboOptions& options = row.combo;
    std::vector<ComboItem> items;
    // A null table gives an empty combo. Only offered rows become items, so item positions differ
    // by variant, and the stored value is found by its data rather than by its position.
    for (const ComboValueItem* choice = options.rows; choice && !IsComboTableEnd(*choice); ++choice) {
        if (!ChoiceOffered(options, *choice, context))
            continue;
        const int data = ChoiceData(options, *choice);
        // Data -1 is a separator line, as the shared item list makes it.
        items.push_back({data == -1 ? QString() : StringByKey(QString::fromLatin1(choice->key)), data});
    }
    controls.SetComboItems(row.ctrlId, items);

    const auto indexOf = [&items](int data) {
        const auto it = std::find_if(items.begin(), items.end(), [data](const ComboItem& i) { return i.data == data; });
        // This returns the position of the first item with that data, or -1.
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    };
    int index = indexOf(stored);
    // A fallback applies only when the stored value is not offered and the list has items. Under
    // Value, a fallbackValue that is itself not offered gives max(-1, 0) = 0, the first row. Under
    // None the index stays -1, so nothing is selected, and ComboValue later stores -1.
    if (index < 0 && !items.empty()) {
        switch (options.fallback) {
        case ComboFallback::FirstRow: index = 0; break;
        case ComboFallback::Value: index = std::max(indexOf(options.fallbackValue), 0); break;
        case ComboFallback::None: break;
        }
    }
    controls.SetComboIndex(row.ctrlId, index);
}

int ComboValue(const Binding& row, const PageControls& controls)
{
    const int index = controls.ComboIndex(row.ctrlId);
    // With no selection this returns -1; otherwise it returns the data of the selected item, not
    // its position.
    return index < 0 ? -1 : controls.ComboItemData(row.ctrlId, index);
}

// ---- slider

int SliderPosition(const SliderOptions& options, int value)
{
    // toPosition bypasses both the range test and loadFallback.
    if (options.toPosition)
        return options.toPosition(value);
    // The sum is taken in long long so a large offset cannot overflow int. For example, with range
    // 0..10 and offset 5, a value of 3 gives position 8, while 7 gives 12, which is out of range,
    // so the result is loadFallback or the clamp to 10.
    const long long pos = static_cast<long long>(value) + options.offset;
    if (pos >= options.minimum && pos <= options.maximum)
        return static_cast<int>(pos);
    if (options.loadFallback)
        return *options.loadFallback;
    return static_cast<int>(std::clamp<long long>(pos, options.minimum, options.maximum));
}

int SliderValue(const SliderOptions& options, int pos)
{
    if (options.toValue)
        return options.toValue(pos);
    // Converting back, position 8 with offset 5 stores 3. A position outside the range stores
    // saveFallback if one is set; otherwise it is first clamped into the range.
    if (pos < options.minimum || pos > options.maximum) {
        if (options.saveFallback)
            return *options.saveFallback;
        pos = std::clamp(pos, options.minimum, options.maximum);
    }
    // The difference is clamped to int, so an extreme offset cannot wrap around.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(pos) - options.offset, INT_MIN, INT_MAX));
}

QString SliderLabelText(const SliderOptions& options, int pos)
{
    // When formatKey is set it wins and suffixKey is ignored.
    if (options.formatKey)
        return FillPlaceholder(StringByKey(QString::fromLatin1(options.formatKey)), pos);
    QString text = QString::number(pos);
    if (options.suffixKey)
        text += StringByKey(QString::fromLatin1(options.suffixKey));
    return text;
}

void ShowSliderLabel(const Binding& row, PageControls& controls)
{
    // A labelCtrl of 0 means the slider has no label.
    if (row.slider.labelCtrl != 0)
        controls.SetText(row.slider.labelCtrl, SliderLabelText(row.slider, controls.SliderPos(row.ctrlId)));
}

void LoadSlider(const Binding& row, PageControls& controls, int stored)
{
    // The range is set before the position, so the new position is not judged against an old
    // range.
    controls.SetSliderRange(row.ctrlId, row.slider.minimum, row.slider.maximum);
    controls.SetSliderPos(row.ctrlId, SliderPosition(row.slider, stored));
    ShowSliderLabel(row, controls);
}

// ---- number edit

QString FormatNumber(const NumberOptions& options, int value)
{
    // For example, with width 6 and zeroPad, 42 gives "000042" and -42 gives "-00042", six
    // characters with the sign ahead of the zeros. Without zeroPad, -42 gives "   -42".
    if (options.emptyIsMinusOne && value == -1)
        return {};
    // "%0*d" and "%*d" without a printf: the sign stays in front of the zeros.
    const bool negative = value < 0;
    QString digits = QString::number(static_cast<long long>(value));
    if (negative)
        digits.remove(0, 1);
    if (options.zeroPad) {
        const int wanted = options.width - (negative ? 1 : 0);
        if (digits.size() < wanted)
            digits.prepend(QString(wanted - digits.size(), QLatin1Char('0')));
        return negative ? QLatin1Char('-') + digits : digits;
    }
    QString text = negative ? QLatin1Char('-') + digits : digits;
    if (text.size() < options.width)
        text.prepend(QString(options.width - text.size(), QLatin1Char(' ')));
    return text;
}

int NumberValue(const Binding& row, const PageControls& controls)
{
    const QString text = controls.Text(row.ctrlId);
    // Empty text becomes -1 only under emptyIsMinusOne; otherwise even empty text goes to the
    // lenient parse.
    if (row.number.emptyIsMinusOne && text.isEmpty())
        return -1;
    return ParseIntLenient(QStringView(text));
}

// ---- text edit

QString DeviceKeeps(const QString& text, int deviceChars)
{
    // One device byte per character; the buffer holds the closing 0 as well.
    const std::size_t capacity =
        deviceChars > 0 ? static_cast<std::size_t>(deviceChars) + 1 : static_cast<std::size_t>(text.size()) + 1;
    // The text makes a round trip through a zeroed buffer of that size, so what comes back is what
    // the device encoding keeps of it. For example, deviceChars 8 gives a 9-byte buffer.
    std::vector<std::uint8_t> bytes(capacity, 0);
    const std::size_t written = StringToDeviceText(text, bytes.data(), bytes.size());
    return DeviceTextToString(bytes.data(), written);
}

// ---- shared

int StoredInt(const BindingTable& table, const Binding& row)
{
    // With no item this returns 0 without reading the store.
    return HasItem(row) ? GetSettingInt(SectionOf(table, row), ItemOf(row)) : 0;
}

void LoadRow(const BindingTable& table, const Binding& row, PageControls& controls, const BindContext& context,
             int& loadedValue, QString& loadedText)
{
    // A text row reads a string, and its loadedValue stays 0.
    if (row.kind == BindKind::Text) {
        loadedText = HasItem(row) ? GetSettingString(SectionOf(table, row), ItemOf(row)) : QString();
        controls.SetText(row.ctrlId, loadedText);
        return;
    }
    // The raw stored value is recorded before the per-kind loader runs, so a Custom store later
    // receives what the store held, not what the control shows.
    loadedValue = StoredInt(table, row);
    switch (row.kind) {
    case BindKind::Radio: LoadRadios(row, controls, loadedValue); break;
    case BindKind::Check: LoadCheck(row, controls, loadedValue); break;
    case BindKind::Combo: LoadCombo(row, controls, context, loadedValue); break;
    case BindKind::Slider: LoadSlider(row, controls, loadedValue); break;
    case BindKind::Number: controls.SetText(row.ctrlId, FormatNumber(row.number, loadedValue)); break;
    case BindKind::Custom:
        // A Custom row without load leaves its control untouched, but its value is still recorded.
        if (row.custom.load)
            row.custom.load(controls, loadedValue);
        break;
    case BindKind::Text: break;
    }
}

}  // namespace

int BoundValue(const Binding& row, const PageControls& controls, int loadedValue)
{
    switch (row.kind) {
    case BindKind::Radio: return RadiosValue(row, controls);
    case BindKind::Check: return CheckValue(row, controls);
    case BindKind::Combo: return ComboValue(row, controls);
    case BindKind::Slider: return SliderValue(row.slider, controls.SliderPos(row.ctrlId));
    case BindKind::Number: return NumberValue(row, controls);
    // A Custom row without store writes back the value as last loaded.
    case BindKind::Custom: return row.custom.store ? row.custom.store(controls, loadedValue) : loadedValue;
    case BindKind::Text: return 0;
    }
    // This is reached only for a kind outside the enum.
    return 0;
}

QString BoundText(const Binding& row, const PageControls& controls)
{
    return DeviceKeeps(controls.Text(row.ctrlId), row.text.deviceChars);
}

// ---- walkers ----------------------------------------------------------------------------------

void LoadBindings(const BindingTable& table, PageControls& controls, const BindContext& context, BindingState* state)
{
    // Results are built in a local and moved into *state only at the end. Both vectors are sized
    // to every row, so index i lines up even for rows that do not apply, which keep 0 and an empty
    // text.
    BindingState loaded;
    loaded.loadedValues.assign(table.rows.size(), 0);
    loaded.loadedTexts.assign(table.rows.size(), QString());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const Binding& row = table.rows[i];
        if (RowApplies(row, context))
            LoadRow(table, row, controls, context, loaded.loadedValues[i], loaded.loadedTexts[i]);
    }
    if (state)
        *state = std::move(loaded);
}

QnkResult ValidateBindings(const BindingTable& table, const PageControls& controls, const BindContext& context,
                           int& failCtrl, const BindingState* state)
{
    // The first failure returns at once, so later rows are not checked.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const Binding& row = table.rows[i];
        if (!RowApplies(row, context))
            continue;
        // Only text rows with an item get the charset test. Text unchanged since load passes it,
        // and the size test tolerates a state from a shorter table.
        if (row.kind == BindKind::Text && HasItem(row)) {
            const QString text = controls.Text(row.ctrlId);
            const bool asLoaded = state && i < state->loadedTexts.size() && text == state->loadedTexts[i];
            if (!asLoaded && !DeviceCharsetHolds(text)) {
                failCtrl = row.ctrlId;
                return kTextRefusedCode;
            }
        }
        for (const BindCheck& check : row.checks) {
            // An empty check function is skipped.
            if (!check.check)
                continue;
            const QnkResult code = check.check(controls, row.ctrlId);
            if (code != QNK_OK) {
                // The check's failCtrl of 0 means the row's own control is reported.
                failCtrl = check.failCtrl != 0 ? check.failCtrl : row.ctrlId;
                return code;
            }
        }
    }
    // failCtrl is -1 only when every check of every applying row has passed.
    failCtrl = -1;
    return QNK_OK;
}

void StoreBindings(const BindingTable& table, const PageControls& controls, const BindContext& context,
                   const BindingState* state)
{
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const Binding& row = table.rows[i];
        // Rows are written in table order, so when two rows share an item the later one wins.
        if (!RowApplies(row, context) || !HasItem(row))
            continue;
        if (row.kind == BindKind::Text) {
            SetSettingString(SectionOf(table, row), ItemOf(row), BoundText(row, controls));
            continue;
        }
        // Without a state, a Custom store is given 0 as the loaded value.
        const int loaded = state && i < state->loadedValues.size() ? state->loadedValues[i] : 0;
        SetSettingInt(SectionOf(table, row), ItemOf(row), BoundValue(row, controls, loaded));
    }
}

void UpdateSliderLabels(const BindingTable& table, PageControls& controls, const BindContext& context)
{
    // Only slider rows that apply to the variant are touched; other rows keep their labels.
    for (const Binding& row : table.rows) {
        if (row.kind == BindKind::Slider && RowApplies(row, context))
            ShowSliderLabel(row, controls);
    }
}

// ---- checks -----------------------------------------------------------------------------------

namespace {

bool PassesInputType(const QString& text, int inputType, int mode)
{
    // Mode 0 or local-characters input goes to IsValidInputText. Otherwise every code point must
    // pass the type's character mask for the device language; an empty text passes all_of
    // trivially.
    if (mode == 0 || inputType == INPUT_TYPE_LOCAL_CHARS)
        return IsValidInputText(text, inputType);
    const std::uint32_t mask = GetInputTypeCharMask(inputType);
    const int language = DeviceLanguage();
    const auto codePoints = text.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [&](char32_t ch) { return IsCharAllowedByMask(ch, mask, mode, language); });
}

}  // namespace

BindCheck MinLengthCheck(int minChars, int inputType, QnkResult code)
{
    // The length counts QString units, so a character outside the basic plane counts as two.
    // failCtrl is 0, so the row's control is the one reported.
    return {[=](const PageControls& controls, int ctrlId) -> QnkResult {
                const QString text = controls.Text(ctrlId);
                return text.size() >= minChars && IsValidInputText(text, inputType) ? QNK_OK : code;
            },
            0};
}

BindCheck RangeCheck(int minimum, int maximum, QnkResult code, bool emptyPasses)
{
    // Empty text is decided before the parse, so emptyPasses alone settles it.
    return {[=](const PageControls& controls, int ctrlId) -> QnkResult {
                const QString text = controls.Text(ctrlId);
                if (text.isEmpty())
                    return emptyPasses ? QNK_OK : code;
                const int value = ParseIntLenient(QStringView(text));
                return value >= minimum && value <= maximum ? QNK_OK : code;
            },
            0};
}

BindCheck InputTextCheck(int inputType, int mode, QnkResult code, bool emptyPasses)
{
    // Empty text passes by default here, unlike RangeCheck.
    return {[=](const PageControls& controls, int ctrlId) -> QnkResult {
                const QString text = controls.Text(ctrlId);
                if (text.isEmpty())
                    return emptyPasses ? QNK_OK : code;
                return PassesInputType(text, inputType, mode) ? QNK_OK : code;
            },
            0};
}

// ---- rules ------------------------------------------------------------------------------------

void ApplyVariantRules(const std::vector<VariantRule>& rules, PageControls& controls, const BindContext& context)
{
    for (const VariantRule& rule : rules) {
        // A rule without a predicate always holds. Show and enable both follow the same result,
        // and a later rule naming the same control overrides an earlier one.
        const bool holds = !rule.when || rule.when(context);
        for (const int id : rule.ctrlIds) {
            if (rule.show)
                controls.Show(id, holds);
            if (rule.enable)
                controls.Enable(id, holds);
        }
    }
}

void ApplyTextTable(const DlgTextItem* rows, const TextPolicy& policy, PageControls& controls,
                    const BindContext& context, const std::function<QString(const QString&)>& lookUp)
{
    // A null table sets nothing.
    for (const DlgTextItem* row = rows; row && !IsDlgTextEnd(*row); ++row) {
        const bool applies = (policy.noMaskColumn || DlgTextRowApplies(*row, context.variantMask)) &&
                             (!policy.extra || policy.extra(*row, context));
        // Only a non-null result is set, so a null QString from lookUp keeps the control's current
        // text, while an empty but non-null one clears it.
        if (applies && row->key && *row->key && lookUp) {
            const QString text = lookUp(QString::fromLatin1(row->key));
            if (!text.isNull())
                controls.SetText(row->ctrlId, text);
        }
        // Under hideUnmatched, rows without a key still hide or show their control; a ctrlId of 0
        // is skipped.
        if (policy.hideUnmatched && row->ctrlId != 0) {
            controls.Show(row->ctrlId, applies);
            controls.Enable(row->ctrlId, applies);
        }
    }
}

// ---- keys -------------------------------------------------------------------------------------

std::vector<BoundKey> BoundKeys(const BindingTable& table)
{
    // Keys come out in row order, duplicates included, and rows without an item are left out.
    std::vector<BoundKey> keys;
    for (const Binding& row : table.rows) {
        if (HasItem(row))
            keys.push_back({SectionOf(table, row), ItemOf(row)});
    }
    return keys;
}

}  // namespace qnk
