# The Debian archive the machine's apt uses: the first one its sources list
# for the machine's release (one-line or deb822 sources).
debian_mirror() {
  local suite sources=() file mirror
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sources+=("$file")
  done
  mirror=$(awk -v suite="$suite" '
      function stanza_end() { if (uris != "" && (" " suites " ") ~ (" " suite " ")) { print uris; found = 1; exit } uris = ""; suites = "" }
      FNR == 1 || /^[ \t]*$/ { stanza_end() }
      $1 == "URIs:" { uris = $2 }
      $1 == "Suites:" { $1 = ""; suites = $0 }
      $1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { if ($(i + 1) == suite) { print $i; found = 1; exit } break } }
      END { if (!found) stanza_end() }' "${sources[@]}" </dev/null)
  mirror=${mirror:-http://deb.debian.org/debian}
  echo "${mirror%/}"
}
