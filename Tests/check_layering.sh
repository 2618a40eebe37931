#!/usr/bin/env bash
# Fails when engine or game code above the platform classes includes a stand-in header.
# Platform classes live in folders named Win32 or DX9 (Core/App/Win32, Core/Render/DX9, ...).
# The particle classes wrap the particle library as the DX9 classes wrap the device; they keep
# their place in Core/Render, and only their sources may include it (their headers stay clean).
# Likewise the three sound classes that call the audio library keep their place in Core/Sound.
set -u
root=${1:-.}
cd "$root" || exit 2
bad=$(grep -rlE '#include[[:space:]]+"Platform/' Core Framework Game 2>/dev/null | grep -vE '/(Win32|DX9)/' |
  grep -vxE 'Core/Render/(ParticleSystem|ParticleEmitter)\.cpp' |
  grep -vxE 'Core/Sound/(SoundSystem|Sound|ResourceSound)\.cpp' || true)
if [ -n "$bad" ]; then
  echo "These files include a Platform/ header but are not platform classes:"
  echo "$bad"
  exit 1
fi
echo "layering ok"
