#pragma once

#include <vector>

class TechnologyTreeCreationManager;
class TreeElement;

class TreeLoad {
public:
    /// Replaces the editor's nodes and lines with the stored tree's.
    static void Load(TechnologyTreeCreationManager& editor);
};

class TreeSave {
public:
    /// Rewrites the tree's asset, and its file in the content folder if the tree has changed. Gives the number of nodes
    /// that were left out for having no technology. Throws when the file cannot be written.
    static int Save(const std::vector<TreeElement*>& nodes);
};
