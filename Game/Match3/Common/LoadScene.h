#pragma once

#include "Core/Base/Result.h"
#include "Core/Resource/ResourcePtr.h"

#include <string>

/// out := the scene at path ("data/scene/l_move.scn"), shared through the resource manager and
/// loaded, when not yet, with the render the layouts use. OB_FAIL (logged with the path) when
/// there is no such resource or it cannot be loaded; out then holds nothing.
OBResultEnum LoadScene(const std::wstring& path, resource::ResourcePtr& out);
