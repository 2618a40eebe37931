#include "Game/Shell/TemporaryGame.h"

#include "Core/File/FileManager.h"
#include "Core/Lang/Lang.h"
#include "Core/Widget/BaseBoard.h"

namespace
{

constexpr wchar_t kCompanyName[] = L"Vostrel Works";
constexpr wchar_t kProductName[] = L"Tamberlit";

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TemporaryGame::TemporaryGame()
{
    SetCompanyName(kCompanyName);
    SetProductName(kProductName);
    SetDesignSize(1024, 768, 1366);
}

// ---------------------------------------------------------------------------------------------
// Public operations

int TemporaryGame::LoadSettings()
{
    file::FileManager::Instance()->Mount(L"data/", L"data.dat");
    lang::Lang::Instance()->Load(L"data/en_lang.xml");
    SetCaption(lang::GetText(L"Window", L"Caption"));
    return 0;
}

int TemporaryGame::StartGame()
{
    return SetBoard(new widget::BaseBoard());
}

int TemporaryGame::UpdateGame(float /*dt*/)
{
    return 0;
}
