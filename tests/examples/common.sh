# What the tests of qor-view share: a throw-away folder to work in, and a way to fail.
set -euo pipefail
view=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export QOR_SETTINGS_DIR=$work/settings XDG_RUNTIME_DIR=$work DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    exit 1
}
