#pragma once

#include "Core/Layer/HitTestListener.h"
#include "Core/Widget/ButtonListener.h"
#include "Framework/GameControlHelper.h"
#include "Game/Shell/Kit/LineEditListener.h"

#include <array>
#include <memory>
#include <string>

namespace layer
{
class Layer;
class RectHitLayer;
class TextLayer;
} // namespace layer

namespace widget
{
class WidgetListener;
}

class BoxState;
class BrannicButton;
class LineEdit;
class ProfilesDialog;

/// One player's place in the profiles dialog ("data/gui/profile", every element moved down by
/// the box's offset). It shows a player (name, star total out of 480, the current player in the
/// gold look, a delete button), an empty place to click for a new player, the name entry with its
/// done button, or the question whether to delete the player; each look is a BoxState, made when
/// the box enters it. The box is no widget: its layers lie under the dialog's layer and its
/// buttons and line edit are the dialog's child widgets, all owned by the box and taken out again
/// when it goes.
///
/// Every change of the players is written to "profiles.xml" at once. Whenever the current player
/// changes (chosen, created, or removed while current) the published progress becomes that
/// player's (emptied, then loaded: nothing of the player before carries over) and the game hears
/// of it through GameFlow::OnPlayerChanged.
class ProfileBox : public widget::ButtonListener, public layer::HitTestListener, public LineEditListener
{
public:
    /// The star total every box is measured against.
    static constexpr int kMaxStars = 480;

    /// The box's layers, all hidden until a state shows them.
    enum Piece
    {
        PIECE_EMPTY_IMAGE,    ///< the empty place
        PIECE_SELECTED_IMAGE, ///< the current player's look
        PIECE_PROFILE_IMAGE,  ///< a player's look
        PIECE_STAR_IMAGE,     ///< the star beside the total
        PIECE_NAME_TEXT,      ///< the player's name
        PIECE_EMPTY_TEXT,     ///< "EmptyProfile"
        PIECE_PROMPT_TEXT,    ///< "TypeName", above the name entry
        PIECE_QUESTION_TEXT,  ///< "RemoveProfile"
        PIECE_STARS_TEXT,     ///< the star total, "57/480"
        PIECE_COUNT
    };
    /// The box's buttons, all hidden until a state shows them.
    enum ButtonKind
    {
        BUTTON_DONE,   ///< confirms the typed name
        BUTTON_DELETE, ///< asks whether to delete the player
        BUTTON_YES,    ///< deletes the player
        BUTTON_NO,     ///< keeps the player
        BUTTON_COUNT
    };

    /// Builds the box of player name (an empty place when name is empty) in dialog, which must be
    /// built; every piece is placed offset pixels below its layout element. A missing element
    /// leaves its piece out (logged).
    ProfileBox(ProfilesDialog& dialog, const std::wstring& name, int offset);
    /// Leaves the state (a name entry gives the dialog its keys back), takes the buttons and the
    /// line edit out of the dialog and deletes them, and the layers with them.
    ~ProfileBox() override;
    ProfileBox(const ProfileBox&) = delete;
    ProfileBox& operator=(const ProfileBox&) = delete;

    /// The empty place: a click starts a name entry.
    void SetEmptyState();
    /// The name entry, with a proposed name; the dialog's keys and updates go to the line edit.
    void SetCreateState();
    /// The player's look.
    void SetProfileState();
    /// The question whether to delete the player.
    void SetRemoveState();

    /// Another box or this one was chosen (selected: this one); the state decides what follows.
    void SetSelected(bool selected);
    /// Lets an empty place take clicks again, or not while another box takes a name.
    void SetEnabled(bool enabled);
    /// The current player may have changed: a player's look follows.
    void RefreshSelection();

    /// A button of the box: the state decides.
    OBResultEnum OnClick(widget::Button* button) override;
    /// A press on the box's area.
    OBResultEnum OnMouseDown(const math::Vector3& point, int button) override;
    /// A release on the box's area after a press there: the state takes the click.
    OBResultEnum OnMouseUp(const math::Vector3& point, int button) override;
    /// The typed name changed: the done button shows only for a name no player has.
    void OnTextChanged(const std::wstring& text) override;

    /// Makes the new player name current (added to the list) with an empty progress, saved;
    /// the game hears of the new player. OB_FAIL, changing nothing (logged), when name is empty
    /// or a player has it already.
    OBResultEnum SetProfileName(const std::wstring& name);
    /// Removes the box's player from the list and saves it. When that was the current player the
    /// first one left (else the reserved one) becomes current, with that player's progress, and
    /// the game hears of it. The box's name is forgotten.
    OBResultEnum RemoveProfile();
    /// Makes the box's player current with that player's progress (nothing when current already),
    /// saved; the game hears of it.
    OBResultEnum SelectProfile();

    /// The dialog's keys and updates go to the line edit; undone by RestoreEditListener.
    void InstallEditListener();
    /// The dialog's own listener takes its keys and updates back (nothing when it has them).
    void RestoreEditListener();

    /// Shows or hides piece.
    void ShowPiece(Piece piece, bool shown);
    /// Sets the text of a text piece.
    void SetPieceText(Piece piece, const std::wstring& text);
    /// Shows a button (clickable) or hides it (not clickable).
    void ShowButton(ButtonKind kind, bool shown);
    /// Shows the box's area (clickable when enabled), or hides it.
    void ShowArea(bool shown, bool enabled);
    /// Lets the shown area take clicks, or not.
    void EnableArea(bool enabled);
    /// The name in the font of size pixels (24, or 32 for the current player).
    void SetNameFont(int size);
    /// Every piece and button hidden, the line edit hidden, the area hidden and not clickable.
    void HideAll();

    /// The proposed name of a new player: the "GUI" text "Guest", followed by the number of the
    /// players (the reserved one among them) whose names begin with it, when there are any.
    static std::wstring NewDefaultName();
    /// The stars of the "Level" records of player name in "profiles.xml"; a missing or unreadable
    /// "stars" counts 0, and so does a player who is not there.
    static int CountStars(const std::wstring& name);
    /// stars out of kMaxStars as the box shows them: "57/480".
    static std::wstring StarTotalText(int stars);
    /// True when text is no player's name and not empty: a new player may take it.
    static bool IsNewName(const std::wstring& text);

    /// The player shown; empty for an empty place.
    const std::wstring& GetName() const { return mName; }
    /// The dialog.
    ProfilesDialog& GetDialog() const { return mDialog; }
    /// The state.
    BoxState* GetState() const { return mState.get(); }
    /// The layer of piece, or null when its element was missing.
    layer::Layer* GetPiece(Piece piece) const;
    /// The text layer of a text piece, or null.
    layer::TextLayer* GetText(Piece piece) const;
    /// The button of kind, or null when it could not be made.
    BrannicButton* GetButton(ButtonKind kind) const { return mButtons[kind]; }
    /// True when button is the box's button of kind.
    bool IsButton(const widget::Button* button, ButtonKind kind) const;
    /// The name entry.
    LineEdit* GetLineEdit() const { return mLineEdit; }
    /// The box's clickable area.
    layer::RectHitLayer* GetArea() const { return mArea; }

private:
    /// The hit area and the four pictures.
    void BuildImages();
    /// The line edit and the four buttons, attached to the dialog.
    void BuildControls();
    /// The five texts, centred on their elements.
    void BuildTexts();
    /// The button of the layout's look prefix ("profiles/done"), attached to the dialog, hidden;
    /// null (logged) when it cannot be attached.
    BrannicButton* MakeButton(const std::wstring& prefix);
    /// Shrinks the text of piece to the width of its layout element when it is wider.
    void FitText(Piece piece);
    /// Replaces the state with state and enters it.
    void Enter(std::unique_ptr<BoxState> state);
    /// The current player changed: the game hears of it.
    static void TellPlayerChanged();

    ProfilesDialog& mDialog;
    gui::GameControlHelper mLayers;
    int mOffset;
    std::wstring mName;
    std::array<layer::Layer*, PIECE_COUNT> mPieces{};
    std::array<float, PIECE_COUNT> mTextWidths{}; ///< the widths of the text pieces' elements
    layer::RectHitLayer* mArea = nullptr;
    std::array<BrannicButton*, BUTTON_COUNT> mButtons{};
    LineEdit* mLineEdit = nullptr;
    std::unique_ptr<BoxState> mState;
    widget::WidgetListener* mSavedListener = nullptr;
    bool mPressed = false;
};
