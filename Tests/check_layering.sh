#!/usr/bin/env bash
# The module order, checked. Fails when
# - a source file of Core, Framework, Game, Tools or Platform includes a project header
#   ("Core/...", "Tests/...", ...) along an edge between modules that the list below does not
#   allow, or belongs to no module of the list;
# - engine or game code above the platform classes includes a stand-in header (Platform/).
set -u
root=${1:-.}
cd "$root" || exit 2

# The modules in dependency order, each followed by the modules it may include (a second line
# for the same module goes on with its list); a module names only modules listed above it.
# "Folder/*" names every module listed above whose folder lies inside Folder; on the line of
# the module that is Folder itself it may name none yet (its subfolders get lines as they come).
# A module is a folder, and a file belongs to the longest listed folder its path starts with:
# a platform subfolder (Core/App/Win32, Core/Render/DX9) is part of its folder's module, and a
# subfolder given lines of its own (Game/Match3/Board, say) is a module of its own, listed
# above the modules that include it.
# An edge may run up the order only where a class derives from a class of a module listed
# further down; such an edge stands on a line of its own with its reason, as in
#   Core/Foo                  ^Core/Bar  foo::Thing derives from bar::Base
# (none does today).
read -r -d '' modules <<'EOF'
Platform/Win32
Platform/D3D9             Platform/Win32
Platform/Magic
Platform/Bass
Core/Math
Core/Base                 Platform/Win32
Core/File                 Core/Base Platform/Win32
Core/Data                 Core/Base Core/File
Core/Lang                 Core/Base Core/File
Core/Input                Core/Base Core/Math Platform/Win32
Core/App                  Core/Base Core/Math Core/File Core/Input Platform/Win32
Core/Resource             Core/Base
Core/Render               Core/Base Core/Math Core/File Core/App Core/Resource
Core/Render               Platform/Win32 Platform/D3D9 Platform/Magic
Core/Animation            Core/Base Core/Math Core/File Core/Resource Core/Render
Core/Layer                Core/Base Core/Math Core/Resource Core/Render Core/Animation
Core/Sound                Core/Base Core/File Core/Resource Platform/Bass
Core/Widget               Core/Base Core/Math Core/Input Core/Resource Core/Animation Core/Layer
Framework                 Core/Base Core/Math Core/File Core/Lang Core/Input Core/App Core/Resource
Framework                 Core/Render Core/Layer Core/Widget
# The game stands on the whole engine; its folders include one another in the order that
# Game/Match3/README.md gives. A folder that comes later takes one line at its place: the game
# field above the board ("Game/Match3/Field  Core/* Framework Game/Match3/*"), each of the
# shell's folders above the game and below Game/Shell, whose line takes them in. The shell's
# widget kit is the exception: the slot machine's purchase dialog is made of the game's buttons,
# so the kit stands below the slot machine (Game/Shell/README.md gives the shell's order).
Game/Match3/Common        Core/* Framework
Game/Match3/Effects       Core/* Framework Game/Match3/Common
Game/Match3/Config        Core/* Framework Game/Match3/Common
Game/Match3/Grid          Core/* Framework
Game/Match3/Panels        Core/* Framework Game/Match3/Common Game/Match3/Effects Game/Match3/Config
Game/Shell/Kit            Core/* Framework Game/Match3/Common
Game/Match3/SlotMachine   Core/* Framework Game/Match3/Common Game/Match3/Config Game/Shell/Kit
Game/Match3/Chips         Core/* Framework Game/Match3/Common Game/Match3/Effects Game/Match3/Grid
Game/Match3/Bonuses       Core/* Framework Game/Match3/Common Game/Match3/Effects Game/Match3/Config
Game/Match3/Bonuses       Game/Match3/Grid Game/Match3/Chips
Game/Match3/Path          Core/* Framework Game/Match3/Grid Game/Match3/Chips Game/Match3/Bonuses
Game/Match3/Board         Core/* Framework Game/Match3/Common Game/Match3/Effects Game/Match3/Grid
Game/Match3/Board         Game/Match3/Chips Game/Match3/Bonuses Game/Match3/Path
Game/Shell/Dialogs        Core/* Framework Game/Match3/Common Game/Match3/Config Game/Match3/Panels Game/Shell/Kit
Game/Match3/Field         Core/* Framework Game/Match3/* Game/Shell/Kit Game/Shell/Dialogs
Game/Shell/Menu           Core/* Framework Game/Match3/* Game/Shell/Kit Game/Shell/Dialogs
Game/Shell                Core/* Framework Game/Match3/* Game/Shell/*
Tools/SceneWriter         Core/Animation
Tools/DataGen             Core/Base Core/File Core/App Platform/Magic Tools/SceneWriter
EOF

# Every source file as "file<TAB>", then each of its quoted includes as "file<TAB>header".
includes=$(find Core Framework Game Tools Platform -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null |
  sort -z | xargs -0 awk '
    FNR == 1 { print FILENAME "\t" }
    /^[ \t]*#[ \t]*include[ \t]*"/ { split($0, q, "\""); print FILENAME "\t" q[2] }')

bad=$(awk -F'\t' '
  # The longest module of the list that path starts with; empty when none.
  function module_of(path,    best, m) {
    best = ""
    for (m in listed)
      if (index(path "/", m "/") == 1 && length(m) > length(best))
        best = m
    return best
  }
  NR == FNR {
    split($0, w, /[ \t]+/)
    if (w[1] == "" || w[1] ~ /^#/)
      next
    from = w[1]
    if (!(from in listed))
      listed[from] = ++count
    if (w[2] ~ /^\^/) {
      to = substr(w[2], 2)
      reason = $0
      sub(/^[^ \t]+[ \t]+[^ \t]+[ \t]*/, "", reason)
      if (reason == "")
        problems = problems sprintf("the list: %s -> %s runs up the order without a reason\n", from, to)
      up[from SUBSEP to] = 1
      allowed[from SUBSEP to] = 1
      next
    }
    for (i = 2; i in w; i++) {
      if (w[i] == "")
        continue
      if (w[i] ~ /\/\*$/) {
        prefix = substr(w[i], 1, length(w[i]) - 1)
        found = 0
        for (m in listed)
          if (m != from && index(m, prefix) == 1) {
            allowed[from SUBSEP m] = 1
            found = 1
          }
        if (!found && prefix != from "/")
          problems = problems sprintf("the list: %s names %s, and no module above it lies there\n", from, w[i])
        continue
      }
      if (!(w[i] in listed) || w[i] == from)
        problems = problems sprintf("the list: %s names %s, which is not listed above it\n", from, w[i])
      allowed[from SUBSEP w[i]] = 1
    }
    next
  }
  {
    file = $1; header = $2
    from = module_of(file)
    if (from == "") {
      if (!(file in homeless))
        problems = problems sprintf("%s belongs to no module of the list\n", file)
      homeless[file] = 1
      next
    }
    if (header !~ /^(Core|Framework|Game|Tools|Platform|Tests)\//)
      next
    to = module_of(header)
    if (to == from || (from SUBSEP to) in allowed)
      next
    if (to == "")
      problems = problems sprintf("%s: #include \"%s\": the header belongs to no module of the list\n", file, header)
    else
      problems = problems sprintf("%s: #include \"%s\": %s -> %s is not an allowed edge\n", file, header, from, to)
  }
  END {
    for (e in up) {
      split(e, p, SUBSEP)
      if (!(p[2] in listed) || listed[p[2]] <= listed[p[1]])
        problems = problems sprintf("the list: %s -> ^%s does not run up the order; list it plainly\n", p[1], p[2])
    }
    printf "%s", problems
  }
' <(printf '%s\n' "$modules") <(printf '%s\n' "$includes"))
if [ -n "$bad" ]; then
  echo "The module order is broken (the list is at the top of Tests/check_layering.sh):"
  echo "$bad"
  exit 1
fi

# Only platform classes include a Platform/ header. They live in folders named Win32 or DX9
# (Core/App/Win32, Core/Render/DX9, ...). The particle classes wrap the particle library as the
# DX9 classes wrap the device; they keep their place in Core/Render, and only their sources may
# include it (their headers stay clean). Likewise the three sound classes that call the audio
# library keep their place in Core/Sound.
bad=$(grep -rlE '#include[[:space:]]+"Platform/' Core Framework Game 2>/dev/null | grep -vE '/(Win32|DX9)/' |
  grep -vxE 'Core/Render/(ParticleSystem|ParticleEmitter)\.cpp' |
  grep -vxE 'Core/Sound/(SoundSystem|Sound|ResourceSound)\.cpp' || true)
if [ -n "$bad" ]; then
  echo "These files include a Platform/ header but are not platform classes:"
  echo "$bad"
  exit 1
fi
echo "layering ok"
