#!/usr/bin/env bash
# Checks that the layers point one way: nothing under engine/ includes a file under src/, and nothing
# under src/framework or src/data includes a file under src/ui. Each include is resolved the way the
# compiler finds it (the including file's folder, then the project root, then src/), so a relative path
# or another spelling of the same file is caught too; headers outside the tree are not looked at.
# Prints one line per offending include and exits 1; exits 0 when the layers hold.
# Usage: tools/check_layers.sh [project root]   (default: the folder above this script)
set -euo pipefail

root=$(cd "${1:-$(dirname "$0")/..}" && pwd -P)
status=0

# The path with "." and ".." parts folded away, in `normal`.
normalise() {
  local part
  local -a parts=()
  IFS=/ read -r -a split <<<"$1"
  for part in "${split[@]}"; do
    case $part in
      '' | .) ;;
      ..) ((${#parts[@]})) && unset 'parts[-1]' ;;
      *) parts+=("$part") ;;
    esac
  done
  normal=/$(IFS=/; echo "${parts[*]}")
}

# The file an include names, in `target`: "" when it is not in the tree (a system or package header).
resolve() {
  local from_dir=$1 name=$2 candidate
  target=
  for candidate in "$from_dir/$name" "$root/$name" "$root/src/$name"; do
    if [[ -f $candidate ]]; then
      if [[ $candidate == */./* || $candidate == */../* ]]; then
        normalise "$candidate"
        target=$normal
      else
        target=$candidate
      fi
      return
    fi
  done
}

# Every include of a file under the first folder must stay out of the second.
check() {
  local folder=$root/$1 forbidden=$root/$2 file number line
  [[ -d $folder ]] || return 0
  local include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
  while IFS=: read -r file number line; do
    [[ $line =~ $include_pattern ]] || continue
    resolve "${file%/*}" "${BASH_REMATCH[1]}"
    if [[ -n $target && $target == "$forbidden"/* ]]; then
      echo "${file#"$root"/}:$number: includes ${target#"$root"/} ($1 must not reach $2)"
      status=1
    fi
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
    '^[[:space:]]*#[[:space:]]*include' "$folder" | sort -t: -k1,1 -k2,2n || true)
}

check engine src
check src/framework src/ui
check src/data src/ui
exit $status
