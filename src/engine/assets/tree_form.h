// The JSON form that scenes, templates and screens share (docs/content.md describes it).
// These functions resolve "use", "with", "override", "copies", "style" and "$names" into a plain tree.
#pragma once

#include "engine/assets/json.h"

namespace ferro {

// The file of a template: "Heroes/Brask" lies under Templates/, while "Screens/..." and "Scenes/..." name themselves.
std::string TemplateFile(std::string_view name);

Json ExpandTree(const Json& tree);
Json ExpandTemplate(std::string_view name);

// A shared value of assets/Styles.json, or null when there is none of that name.
const Json* FindStyle(std::string_view name);
// `value` with its "$names" and "style" members replaced by the shared values.
Json ApplyStyles(const Json& value);

// Forgets the files read so far.
void ResetTreeForm();

}  // namespace ferro
