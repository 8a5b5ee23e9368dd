// The symbols the icons are made of, each designed on the 16-unit grid of a pen (Pen), so the
// same folder, gear or mountain appears alike in the 16-pixel and the 32-pixel strips.
#pragma once

#include "IconKit.h"

namespace brixo::art {

// The icons' colours.
namespace ink {
Rgba Gold();
Rgba Silver();
Rgba Bronze();
Rgba Stone();
Rgba Wood();
Rgba Leaf();
Rgba Water();
Rgba Sky();
Rgba Red();
Rgba Skin();
Rgba Snow();
Rgba Fire();
Rgba Iron();
Rgba Paper();
} // namespace ink

void DrawFolder(Pen& pen, bool open);
// A crew member's head and shoulders in a shirt of `shirt`, centred at x, `size` 1 = full cell.
void DrawFigure(Pen& pen, float x, float y, float size, Rgba shirt);
void DrawCrew(Pen& pen);
void DrawCoins(Pen& pen);
void DrawQuestion(Pen& pen);
void DrawSwords(Pen& pen);
void DrawSkull(Pen& pen);
void DrawScroll(Pen& pen);
void DrawGear(Pen& pen, Rgba colour);
void DrawKey(Pen& pen);
void DrawLock(Pen& pen);
void DrawMountain(Pen& pen, bool snowCap);
void DrawSun(Pen& pen, float x, float y, float radius);
void DrawCloud(Pen& pen, float x, float y, float width, Rgba colour);
void DrawSnowflake(Pen& pen);
void DrawBolt(Pen& pen);
void DrawDrop(Pen& pen);
void DrawFlame(Pen& pen);
void DrawHouse(Pen& pen);
void DrawCastle(Pen& pen);
void DrawTower(Pen& pen);
void DrawTree(Pen& pen);
void DrawFlag(Pen& pen, Rgba cloth);
void DrawCrown(Pen& pen);
void DrawShield(Pen& pen);
void DrawStar(Pen& pen, Rgba colour);
void DrawHeart(Pen& pen);
void DrawGem(Pen& pen);
void DrawTrophy(Pen& pen);
void DrawAnchor(Pen& pen);
void DrawFish(Pen& pen);
void DrawBird(Pen& pen);
void DrawMushroom(Pen& pen);
void DrawBomb(Pen& pen);
void DrawPickaxe(Pen& pen);
void DrawHammer(Pen& pen);
void DrawShovel(Pen& pen);
void DrawBoat(Pen& pen);
void DrawIsland(Pen& pen);
void DrawVolcano(Pen& pen);
void DrawMonster(Pen& pen);
void DrawBridge(Pen& pen);
void DrawWindmill(Pen& pen);
void DrawCompass(Pen& pen);
void DrawMoon(Pen& pen);
void DrawRocks(Pen& pen);
void DrawNugget(Pen& pen);
void DrawSprout(Pen& pen);
void DrawAlliance(Pen& pen);
void DrawSpeaker(Pen& pen);
void DrawMonitor(Pen& pen);
void DrawKeyboard(Pen& pen);
void DrawGamepad(Pen& pen);
void DrawLevels(Pen& pen);
void DrawMap(Pen& pen);
void DrawBricks(Pen& pen);
void DrawDice(Pen& pen);
void DrawWeather(Pen& pen);

} // namespace brixo::art
