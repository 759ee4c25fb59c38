#!/bin/sh
# The shipped program holds none of the code that only tests use: no test seam (every such entry
# point is named "...ForTest") and, of the simulated device, only what drives it as a printer
# would (its host side and the helpers behind it), never its fault script, its state setters or
# its inspection; and the service-man password is hashed at the program's own fixed cost, which
# only the test-support library can lower. The simulated device itself ships
# (QNK_SIMULATED_DEVICE), so its host side must be found: that also shows the symbols were read
# at all.
#
# usage: shipped_symbols.sh NM PROGRAM
nm_tool=$1
program=$2
if [ -z "$nm_tool" ] || [ -z "$program" ]; then
    echo "usage: $0 NM PROGRAM" >&2
    exit 2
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

# The service-man password's hash cost is the program's own fixed one: its weak definition, not
# the test-support library's that can lower it.
printf '%s\n' "$symbols" | grep -qE ' W ServiceManPasswordHashCost\(\)$' ||
    fail "the program does not hash the service-man password at its own fixed cost"

seams=$(printf '%s\n' "$symbols" | grep -F 'ForTest')
[ -z "$seams" ] || fail "test seams in the program:
$seams"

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

[ "$failed" -eq 0 ] && echo "the program holds no test seams and no fault injection"
exit "$failed"
