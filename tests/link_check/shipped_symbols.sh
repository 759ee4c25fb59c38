#!/bin/sh
# The shipped program holds none of the code that only tests use: no test seam (every such entry
# point is named "...ForTest"), none of the test-only classes and globals that NAMES lists (the
# test doubles, the dialog scripts, the state behind the hooks they fill), and, of the simulated
# device, only what drives it as a printer would (its host side and the helpers behind it), never
# its fault script, its state setters or its inspection. Each hook a test fills is the program's
# own weak definition, which does what the program always does (the service-man password hashed
# at its fixed cost, links trusted as the effective user's, no dialog answered unseen); only the
# test-support library replaces them. The simulated device itself ships (QNK_SIMULATED_DEVICE),
# so its host side must be found: that also shows the symbols were read at all.
#
# usage: shipped_symbols.sh NM PROGRAM NAMES
nm_tool=$1
program=$2
names_file=$3
if [ -z "$nm_tool" ] || [ -z "$program" ] || [ -z "$names_file" ]; then
    echo "usage: $0 NM PROGRAM NAMES" >&2
    exit 2
fi
if [ ! -r "$names_file" ]; then
    echo "FAIL: cannot read the test-only names in $names_file" >&2
    exit 1
fi
if ! symbols=$("$nm_tool" -C "$program"); then
    echo "FAIL: cannot read the symbols of $program" >&2
    exit 1
fi

failed=0
fail() {
    echo "FAIL: $1" >&2
    failed=1
}

for required in 'qnk::usb::CreateSimulatedUsbHost(' 'qnk::usb::SimFirmware::Write(' \
                'qnk::usb::SimHost::Enumerate('; do
    printf '%s\n' "$symbols" | grep -qF "$required" || fail "the simulated device is missing: no $required"
done

# The hooks, each by the start of its name as nm -C shows it: a weak definition (W) is the
# program's own. The symbols are read once for all of them, and each is looked for in what that
# found.
set -- 'ServiceManPasswordHashCost()' 'qnk::FileWriterUser()' 'qnk::InstalledFileWriterSeams()' \
       'qnk::InstalledPrinterEnumerator()' 'qnk::ScriptedFileDialogChoice(' \
       'qnk::ScriptedPrintDialogAnswer(' 'qnk::ScriptedMessageBoxAnswer(' \
       'qnk::wizard::WizardClock()' 'qnk::wizard::WizardNow()'
weak=$(for hook in "$@"; do printf ' W %s\n' "$hook"; done)
weak=$(printf '%s\n' "$symbols" | grep -F -e "$weak")
for hook in "$@"; do
    case "$weak" in
    *" W $hook"*) ;;
    *) fail "the program's own definition of $hook is missing (a test-support library's in its place?)" ;;
    esac
done

seams=$(printf '%s\n' "$symbols" | grep -F 'ForTest')
[ -z "$seams" ] || fail "test seams in the program:
$seams"

# One name a line; blank lines and lines starting with # are left out. A name matches as a whole
# name: the symbol of a class or global and of its members, its vtable, or a template made from
# it, never a longer name that begins with it.
names=$(grep -vE '^[[:space:]]*(#|$)' "$names_file")
[ -n "$names" ] || fail "no test-only names in $names_file"
not_names=$(printf '%s\n' "$names" | grep -vxE '[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*')
[ -z "$not_names" ] || fail "not a name in $names_file:
$not_names"
# Every name at once, then each in the symbols that found.
any_name=$(printf '%s\n' "$names" | paste -s -d '|' -)
named=$(printf '%s\n' "$symbols" | grep -E "(^|[^A-Za-z0-9_])($any_name)([^A-Za-z0-9_]|\$)")
for name in $names; do
    [ -n "$named" ] || break
    found=$(printf '%s\n' "$named" | grep -E "(^|[^A-Za-z0-9_])$name([^A-Za-z0-9_]|\$)")
    [ -z "$found" ] || fail "the test-only $name in the program:
$found"
done

# Members of a class the program may hold: the class, its members and an extended regular
# expression of the ones allowed, nested types among them (its constructors and destructor are
# always allowed).
members_outside() {
    class=$1
    allowed=$2
    printf '%s\n' "$symbols" | grep -oE "qnk::usb::$class::~?[A-Za-z_0-9]+\(" | sort -u |
        sed -e "s/^qnk::usb::$class:://" -e 's/($//' | grep -vxE "~?$class|$allowed"
}

# Of the helpers behind the host side (named ...Locked), the one that applies a scripted fault is
# the test-support library's.
firmware=$(members_outside SimFirmware \
    'Write|Read|VendorRequest|PendingReplyBytes|TimeUntilNextPiece|PassTime|HeldPiece|[A-Za-z]+Locked'
    printf '%s\n' "$symbols" | grep -oF 'qnk::usb::SimFirmware::ShapeReplyLocked(' | sort -u)
[ -z "$firmware" ] || fail "test-only members of the simulated firmware in the program:
$firmware"

host=$(members_outside SimHost 'AddDevice|Enumerate|Open|Slot')
[ -z "$host" ] || fail "test-only members of the simulated host in the program:
$host"

[ "$failed" -eq 0 ] && echo "the program holds no test seams, no test-only classes or globals and no fault injection"
exit "$failed"
