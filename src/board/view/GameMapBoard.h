#pragma once

#include <string_view>
#include <unordered_map>

#include "board/MapView.h"
#include "board/view/BlockFlow.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "kit/widgets/Click.h"

namespace orb {

class MapData;

/// The nodes of one map, and the finger's way to its rules. Its sprites follow the map's tiles and blocks; its effects
/// are given their actions once and remove themselves.
class GameMapBoard final : public MapView {
public:
    explicit GameMapBoard(MapData& map);
    ~GameMapBoard() override;

    // GameMapBoard.cpp
    void setBoard() override;
    void setMapBoardPos(Vec2 origin) override;
    void showShuffleSign(bool shown) override { m_shuffleSign->setVisible(shown); }
    void stepBlockFlow(float dt) override { m_flows.step(dt); }
    void endBlockFlow() override { m_flows.stop(); }

    // TileSprites.cpp
    void updateTile(const TileData& tile) override;
    void growTile(const TileData& tile, KindSet kind, float share) override;
    void startCloneTileAni(const TileData& tile, KindSet kind, int score) override;
    void startRemoveTileAni(const RemovingTileBlockData& job) override;

    // BlockSprites.cpp
    void updateBlock(const BlockData& block) override;
    void removeBlock(const BlockData& block) override;
    void placeBlock(const BlockData& block) override { spriteOf(block).setPosition(block.position); }
    void stopBlockActions(const BlockData& block) override;
    void landBlock(const BlockData& block, FlowDir dir) override;
    void setBlockScale(const BlockData& block, float scale) override { spriteOf(block).setScale(scale); }
    void setBlockOpacity(const BlockData& block, float share) override;
    void setHint(const BlockData& block, bool on) override;
    void setSecondBomb(const BlockData& block) override;

    // BlockEffects.cpp
    void startRemoveBlockAni(const RemovingTileBlockData& job) override;
    void gatherIntoSpecial(const AddingBlockData& job) override;
    void showBonusFlight(const BonusFlight& flight) override;

    // SpecialEffects.cpp
    void showStripeSweep(const BlockData& stripe) override;
    void showCrossSweep(const BlockData& moved, const BlockData& other, bool wide) override;
    void showColorBeam(GridPos from, GridPos to, float delay) override;
    void addItemBlockRemoveAnimation(ItemState item, const BlockData& jewel) override;

private:
    /// Within the outline, lowest first.
    enum BoardLayer {
        DoorLayer,
        GroundLayer,
        BlockLayer,
        TotemLayer,
        CageLayer,
        CrystalLayer,
        SwampLayer,
        WarpLayer,
        LayerCount
    };

    static constexpr float kBurstFrameTime = 0.04f;
    /// What a fading effect has come down to when it goes.
    static constexpr std::uint8_t kFaint = 25;

    bool OnClick_board_back(const Click& click);
    void dragTo(GridPos cell);
    void applyItem(GridPos cell);

    /// The outline's piece at a grid corner, a bit for each cell around it; 0 for none.
    int maskPiece(GridPos corner) const;
    void setMask();
    void addPipeSprite(const PipeData& pipe);
    void addTilePortSprite(const CellData& cell);

    Sprite& spriteOf(const BlockData& block) const { return *m_blocks.at(&block); }
    Sprite*& spriteOf(const TileData& tile, KindSet kind);
    Sprite* addGlow(const BlockData& block, int tag);

    /// A sprite that stays hidden for `delay` seconds, does `action` and goes.
    Sprite* addEffect(std::string_view frame, Vec2 position, float delay, ActionPtr action);
    void addScoreLabel(int score, std::string_view font, float scale, Vec2 position);
    void flyToGoalPanel(std::string_view frame, GridPos from, Vec2 to);
    void breakLock(Vec2 center);
    void playSoundLater(std::string_view name, float delay);
    void addLineSweep(const BlockData& source, GridPos through, SpecialKind stripe, bool wide, float flashAt,
                      float beamAt);

    MapData& m_map;
    RefPtr<Node> m_root;
    /// Above every map, and clipped to the board's square.
    RefPtr<Node> m_window;
    /// In the host's overlay layer.
    RefPtr<Node> m_overlay;
    Node* m_effects = nullptr;
    Node* m_shuffleSign = nullptr;
    Node* m_pipes = nullptr;
    Node* m_mask = nullptr;
    std::array<Node*, LayerCount> m_layers{};

    /// By cell, and by the number of the kind's bit.
    std::array<std::array<Sprite*, kKindBitCount>, kBoardCells> m_tiles{};
    std::unordered_map<const BlockData*, Sprite*> m_blocks;
    FlowDisplay m_flows;
    GridPos m_touched = kNoCell;
};

}  // namespace orb
