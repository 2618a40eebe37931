#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/Singletone.h"
#include "Core/Widget/DialogEffectsDataCreator.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace render
{
class Render;
}

namespace tinyxml2
{
class XMLElement;
}

namespace widget
{

class Dialog;
class DialogEffects;
class DialogEffectsData;

/// The dialog effects of the game: their definitions, read from the "DialogEffects" element of
/// the game data, and which dialog (by name) uses which. Makes each dialog's effects as it is
/// shown. Definitions are made by the creator registered under their element name; "Anim"
/// (DialogAnimEffectsData) is registered from the start.
///
///     <DialogEffects>
///       <Data> <Anim name="fade" show_anim_data="a.scn" hide_anim_data="b.scn" preload="1"/> </Data>
///       <Dialogs> <Options effects="fade"/> </Dialogs>
///     </DialogEffects>
class DialogEffectsManager : public base::Singletone<DialogEffectsManager>
{
public:
    /// A manager with the "Anim" creator and no definitions.
    DialogEffectsManager();
    /// Deletes the definitions (releasing their scenes), then the creators.
    ~DialogEffectsManager() override;

    /// Sets the render that the definitions read from now on load their scenes through (not
    /// owned; null, the start: none).
    void SetRender(render::Render* render) { mRender = render; }
    /// Reads the definitions of "Data" and the assignments of "Dialogs" of effects (either may
    /// be missing). The first structural fault (an element with no creator, a missing attribute,
    /// a name given twice, a definition that fails to load) is logged with its element and
    /// returned; what was read before it stays.
    OBResultEnum Load(const tinyxml2::XMLElement* effects);
    /// out := new effects for dialog by its name (owned by the caller); null, and OB_OK, when no
    /// effects are assigned to the name. OB_FAIL (logged) when the assigned effects are not
    /// defined; the definition's error when the effects cannot be made.
    OBResultEnum GetEffects(Dialog* dialog, DialogEffects*& out);
    /// Makes definitions of the class Data for elements called typeName; a name that has a
    /// creator already is refused (OB_FAIL, logged).
    template <typename Data>
    OBResultEnum RegisterCreator(const std::string& typeName)
    {
        return AddCreator(typeName, std::make_unique<DialogEffectsDataCreator<Data>>());
    }

    /// The resource manager goes after this manager: definitions hold scenes.
    std::vector<base::SingletoneBase*> GetDependencies() override;

private:
    /// Registers creator under typeName unless the name has one.
    OBResultEnum AddCreator(const std::string& typeName, std::unique_ptr<DialogEffectsDataCreatorBase> creator);
    /// Reads one definition element of "Data".
    OBResultEnum LoadData(const tinyxml2::XMLElement& element);
    /// Reads one assignment element of "Dialogs".
    OBResultEnum LoadDialog(const tinyxml2::XMLElement& element);

    std::map<std::string, std::unique_ptr<DialogEffectsDataCreatorBase>> mCreators;
    std::map<std::string, std::unique_ptr<DialogEffectsData>> mData;
    std::map<std::string, std::string> mDialogs;
    base::SingletoneBase* mResourceManager;
    render::Render* mRender = nullptr;
};

} // namespace widget
