#pragma once

class SceneObject;
class SessionInstall;

/// Installs every manager that a game needs, and gives the one that builds the session.
/// Whoever shows the game binds the ports before calling its Install.
SessionInstall& InstallGameplayRules(SceneObject& scene);
