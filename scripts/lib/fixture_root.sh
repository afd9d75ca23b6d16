# Sourced by the scripts that run dirnaut chrooted at a fixture tree in a
# private mount namespace.
#
# The system directories bound (recursively) into such a root, so that the
# program loads and reaches the X server there. The tests' harness and the
# soak build their copy of this list from the line below (tests/support/
# CMakeLists.txt reads it), so it stays one line of plain words.
fixture_binds=(/usr /lib /lib64 /etc /tmp/.X11-unix)
