#pragma once

#include "Core/App/Application.h"

#include <functional>

namespace test
{

/// Makes app::CreateApplication return what factory returns (a plain application when the
/// factory is empty). Tests set it before anything reaches app::Application::Instance().
void SetApplicationFactory(std::function<app::Application*()> factory);

/// Deletes the sound effects' sounds and every singleton, so that the next use creates fresh
/// engine services.
void ResetEngine();

} // namespace test
