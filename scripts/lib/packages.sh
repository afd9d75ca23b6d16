# Sourced by the scripts that install what they need: the Debian packages as
# plain arrays (tests/package/scripts_test.cpp reads what scripts/run asks
# for), and install_missing.

# Building and running the program: a C++20 compiler, CMake, pkg-config, the
# X libraries' headers (Xft and fontconfig for faceName) and the core fonts
# the default resources name.
run_packages=(build-essential cmake pkg-config libx11-dev libxt-dev libxaw7-dev libxmu-dev libxft-dev
              libfontconfig-dev xfonts-base xfonts-75dpi xfonts-100dpi)

# Running without a display: a private X server, xwininfo to find the window
# and ImageMagick's import to save its picture.
headless_packages=(xvfb x11-utils imagemagick)

# Building the Debian package and checking it (scripts/package): the package
# tools, lintian, and appstreamcli for the metainfo; the build dependencies
# come from debian/control.
package_packages=(dpkg-dev debhelper lintian appstream)

# The tests, the soak, the benchmarks and the checks, on top of both lists:
# GoogleTest and Google Benchmark, xdotool for input, unshare (util-linux) for
# fixture roots, strace for the soak, groff and man for the man page,
# desktop-file-validate and rsvg-convert for the installed files, xauth for
# xvfb-run, xrdb (x11-xserver-utils) for the resource-file tests, clang (and
# its sanitizer and fuzzer runtime) for the fuzz targets, clang-tidy for
# scripts/tidy, clang-format for scripts/format-check, the faces the tests
# draw text in (DejaVu and a small font with CJK ideographs), and the package
# tools.
test_packages=(libgtest-dev libbenchmark-dev xdotool util-linux strace groff-base man-db desktop-file-utils
               librsvg2-bin xauth x11-xserver-utils clang libclang-rt-dev clang-tidy clang-format
               fonts-dejavu-core fonts-wqy-microhei "${package_packages[@]}")

# install_missing PACKAGE... installs those of the packages that are not
# installed yet, so that a warm machine pays nothing.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "installing: ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 || return 1
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || return 1
  # New font directories need their index refreshed before Xvfb can use them.
  if command -v fc-cache >/dev/null 2>&1; then fc-cache -f >/dev/null 2>&1 || true; fi
}
