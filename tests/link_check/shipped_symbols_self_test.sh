#!/bin/sh
# The symbol check catches what it is meant to: run on a listing of symbols that holds what the
# program must and nothing else, it passes; with any one test-only name of the list seeded into
# that listing, as a class's member, its vtable, a template argument or a global in an anonymous
# namespace, it fails and names it. A longer name that merely begins with a listed one passes, and
# an unreadable or empty list fails. The listing is handed over by a stand-in for nm.
#
# usage: shipped_symbols_self_test.sh CHECK NAMES
check=$1
names_file=$2
if [ -z "$check" ] || [ -z "$names_file" ]; then
    echo "usage: $0 CHECK NAMES" >&2
    exit 2
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# Prints the listing it is given in place of the program, as nm -C would print a program's.
cat > "$work/nm" <<'NM'
#!/bin/sh
[ "$1" = -C ] || exit 2
exec cat "$2"
NM
chmod +x "$work/nm"

cat > "$work/clean" <<'LISTING'
0000000000001000 T qnk::usb::CreateSimulatedUsbHost(qnk::usb::SimDeviceConfig)
0000000000001010 T qnk::usb::SimFirmware::Write(unsigned char const*, unsigned long)
0000000000001020 T qnk::usb::SimHost::Enumerate()
0000000000001030 W ServiceManPasswordHashCost()
0000000000001040 W qnk::FileWriterUser()
0000000000001050 W qnk::InstalledFileWriterSeams()
0000000000001060 W qnk::InstalledPrinterEnumerator()
0000000000001070 W qnk::ScriptedFileDialogChoice(qnk::FileDialogKind, qnk::FileDialogRequest const&)
0000000000001080 W qnk::ScriptedPrintDialogAnswer(QPrinter&, QWidget*, QFlags<QAbstractPrintDialog::PrintDialogOption>)
0000000000001090 W qnk::ScriptedMessageBoxAnswer(qnk::MessageBoxRecord const&, int)
00000000000010a0 W qnk::wizard::WizardClock()
00000000000010b0 W qnk::wizard::WizardNow()
LISTING

failed=0
fail() {
    echo "FAIL: $1" >&2
    failed=1
}

# check LISTING NAMES: the check's status, its report in $work/report.
check() {
    sh "$check" "$work/nm" "$1" "$2" > "$work/report" 2>&1
}

check "$work/clean" "$names_file" || fail "the check refuses a listing without test-only names:
$(cat "$work/report")"

names=$(grep -vE '^[[:space:]]*(#|$)' "$names_file")
[ -n "$names" ] || fail "no names in $names_file"
# Every name in every form at once (each name is looked for on its own), then one name alone.
for name in $names; do
    printf '0000000000002000 T %s::Member(int)\n' "$name"
    printf '0000000000002000 V vtable for %s\n' "$name"
    printf '0000000000002000 W std::vector<%s*, std::allocator<%s*> >::~vector()\n' "$name" "$name"
    printf '0000000000002000 b qnk::(anonymous namespace)::%s\n' "$name"
done > "$work/seeds"
for name in $names; do
    printf 'FAIL: the test-only %s in the program:\n' "$name"
done > "$work/expected"
cat "$work/clean" "$work/seeds" > "$work/seeded"
if check "$work/seeded" "$names_file"; then
    fail "seeded test-only names pass"
else
    # Each seeded symbol and each name's failure is in the report, word for word.
    missed=$(cat "$work/seeds" "$work/expected" | grep -vxF -f "$work/report")
    [ -z "$missed" ] || fail "the check does not report:
$missed"
fi
lone=$(head -n 1 "$work/seeds")
{ cat "$work/clean"; printf '%s\n' "$lone"; } > "$work/lone"
check "$work/lone" "$names_file" && fail "a lone seeded test-only name passes: $lone"

# Longer names that begin with a listed one are other names.
for name in $names; do
    printf '0000000000002000 T %sLike::Member()\n' "$name"
done | cat "$work/clean" - > "$work/longer"
check "$work/longer" "$names_file" || fail "longer names than the listed ones are refused:
$(cat "$work/report")"

: > "$work/empty"
check "$work/clean" "$work/empty" && fail "the check passes with an empty list of names"
check "$work/clean" "$work/missing" && fail "the check passes without a list of names"

[ "$failed" -eq 0 ] && echo "the symbol check refuses every listed name and passes a clean listing"
exit "$failed"
