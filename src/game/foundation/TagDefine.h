/*
 * Gathers the tag strings in one place, so a misspelt constant fails to compile where a misspelt
 * literal would merely match nothing. The values are plain character pointers: compare them as
 * text, because == between two pointers compares addresses.
 */
#pragma once
// The object tags by which code finds scene objects (exact, case-sensitive).
namespace game {

struct TagDefine {
    static constexpr const char* CURSOR = "Cursor";
    static constexpr const char* DISTANT_CURSOR = "DistantCursor";
    // The text differs from the constant's name here, and also for MAZE_CELL; scene objects must
    // carry the text.
    static constexpr const char* GAME_MANAGER = "GameController";
    static constexpr const char* MAP_GENERATOR = "MapGenerator";
    static constexpr const char* CAMERA_MAIN = "Main Camera";
    static constexpr const char* CAMERA_LOCATOR = "CameraLocator";
    static constexpr const char* VR_CAMERA_RIG = "VRCameraRig";
    static constexpr const char* FADER = "Fader";
    // Same text as the name LayerDefine registers for its ROOM layer, but a separate setting:
    // changing one leaves the other as it was.
    static constexpr const char* ROOM = "Room";
    static constexpr const char* ROOM_CONNECTOR = "RoomConnector";
    static constexpr const char* ROOM_CONNECTOR_ROOT = "RoomConnectorRoot";
    static constexpr const char* MAZE_GENERATOR = "MazeGenerator";
    static constexpr const char* MAZE_CELL = "MazeWall";
    static constexpr const char* ITEM = "Item";
    static constexpr const char* ITEM_LOCATOR = "ItemsLocator";
    static constexpr const char* EXIT = "Exit";
    static constexpr const char* GHOST = "Ghost";
    static constexpr const char* GHOST_LOCATOR = "GhostLocator";
    static constexpr const char* UI_NODE = "UINode";
    static constexpr const char* UI_LINE = "UILine";
    static constexpr const char* UI_MESSAGE_TEXT = "UIMessageText";
    static constexpr const char* IN_GAME_UI = "InGameUI";
    static constexpr const char* WINDOW = "Window";
};

} // namespace game
