#pragma once

#include <QGuiApplication>

/// The application object of a program that opens a real window.
/// Where there is no display, it says so in one line and ends the program.
class WindowedApplication {
public:
    WindowedApplication(int& argc, char** argv);

private:
    std::unique_ptr<QGuiApplication> _application;
};
