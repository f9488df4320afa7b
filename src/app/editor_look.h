#pragma once

// The application's title, pictures, icon, font and style; called once,
// before any window.
void SetUpEditorApplication();
