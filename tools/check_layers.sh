#!/usr/bin/env bash
# Checks that includes point down the layers. From the bottom up: engine/ (engine), src/framework
# (framework), src/data (data), src/ui (ui), the other folders under src/ (gameplay), then app/ and
# tools/ (app). A file may include files of its own layer and the layers below it, never above.
#
# Each include is resolved the way the compiler finds it (the including file's folder, then the project
# root, then src/), so a relative path or another spelling of the same file is caught too; headers
# outside the tree are not looked at. Includes are followed through headers: a file whose own includes
# are allowed but which reaches a higher layer through them is named with the chain that gets there.
#
# The composition roots below may reach every layer: they sit in their folder but are compiled into
# the gameplay library (src/CMakeLists.txt asks this script for the list), so they count as gameplay.
#
# Prints one line per break and exits 1; exits 0 when the layers hold. The build runs it before the
# game compiles, and ctest runs it as `layer_includes`.
# Usage: tools/check_layers.sh [project root]   (default: the folder above this script)
#        tools/check_layers.sh --composition-roots   (prints the roots, one a line, from the root)
set -euo pipefail

# The boot object (its creation steps reach the server link, analytics and the game modules) and the
# framework's class list, which names it.
composition_roots=(src/framework/GlobalObject.cpp src/framework/RegisterTypes.cpp)
if [[ ${1:-} == --composition-roots ]]; then
  printf '%s\n' "${composition_roots[@]}"
  exit 0
fi

root=$(cd "${1:-$(dirname "$0")/..}" && pwd -P)
status=0
layer_names=(engine framework data ui gameplay app)
declare -A is_root=()
for file in "${composition_roots[@]}"; do is_root[$file]=1; done

# The layer of a file below the root, in `layer` (-1 when the file is in no layer).
layer_of() {
  if [[ -v "is_root[$1]" ]]; then
    layer=4
    return
  fi
  case $1 in
    engine/*) layer=0 ;;
    src/framework/*) layer=1 ;;
    src/data/*) layer=2 ;;
    src/ui/*) layer=3 ;;
    src/*) layer=4 ;;
    app/* | tools/*) layer=5 ;;
    *) layer=-1 ;;
  esac
}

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

# The file an include names, relative to the root, in `target`: "" when it is not in the tree.
resolve() {
  local from_dir=$1 name=$2 candidate
  target=
  for candidate in "$from_dir/$name" "$root/$name" "$root/src/$name"; do
    if [[ -f $candidate ]]; then
      if [[ $candidate == */./* || $candidate == */../* ]]; then
        normalise "$candidate"
        candidate=$normal
      fi
      [[ $candidate == "$root"/* ]] && target=${candidate#"$root"/}
      return
    fi
  done
}

# Every include of every file in a layer: includes[file] = "line target" entries, one per line.
declare -A includes=()
declare -a files=()
include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
folders=()
for folder in engine src app tools; do [[ -d $root/$folder ]] && folders+=("$root/$folder"); done
while IFS=: read -r file number line; do
  [[ $line =~ $include_pattern ]] || continue
  relative=${file#"$root"/}
  layer_of "$relative"
  ((layer >= 0)) || continue
  resolve "${file%/*}" "${BASH_REMATCH[1]}"
  [[ -n $target ]] || continue
  [[ -v "includes[$relative]" ]] || files+=("$relative")
  includes[$relative]+="$number $target"$'\n'
done < <( ((${#folders[@]})) && grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
  '^[[:space:]]*#[[:space:]]*include' "${folders[@]}" | sort -t: -k1,1 -k2,2n || true)

# The highest layer a file reaches through its includes, with the chain that reaches it first:
# reach[file] = layer, via[file] = " -> a.h -> b.h" (empty when the file itself is that layer).
declare -A reach=() via=() visiting=()
walk() {
  local file=$1 number target best best_via
  [[ -v "reach[$file]" ]] && return
  layer_of "$file"
  best=$layer best_via=
  visiting[$file]=1
  while read -r number target; do
    [[ -n $target ]] || continue
    [[ -v "visiting[$target]" ]] && continue
    walk "$target"
    if ((reach[$target] > best)); then
      best=${reach[$target]}
      best_via=" -> $target${via[$target]}"
    fi
  done <<<"${includes[$file]:-}"
  unset "visiting[$file]"
  reach[$file]=$best
  via[$file]=$best_via
}

for file in "${files[@]}"; do
  layer_of "$file"
  own=$layer
  direct=0 indirect=
  while read -r number target; do
    [[ -n $target ]] || continue
    layer_of "$target"
    if ((layer > own)); then
      echo "$file:$number: includes $target (${layer_names[own]} must not reach ${layer_names[layer]})"
      direct=1 status=1
      continue
    fi
    walk "$target"
    if [[ -z $indirect ]] && ((reach[$target] > own)); then
      indirect="$file:$number: includes $target, which reaches${via[$target]#" ->"} (${layer_names[own]} must not reach ${layer_names[reach[$target]]})"
    fi
  done <<<"${includes[$file]}"
  if ((!direct)) && [[ -n $indirect ]]; then
    echo "$indirect"
    status=1
  fi
done
exit $status
