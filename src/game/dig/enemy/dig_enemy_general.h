#pragma once

#include "game/dig/enemy/dig_enemy.h"

#include <span>

namespace velorn {

/// The ordinary enemy, which does what the script of its kind says: it runs the script until it is killed, then goes
/// on at the death label, and at the script's end falls off the screen.
class dig_enemy_general final : public dig_enemy {
public:
    /// For a ring or the tail of a long enemy, `attack` is its place behind the head, from 1.
    void set(int x, int y, const tagEnemyParam* record, int attack) override;
    bool update() override;
    void render(float depth, float rowPixels) override;
    /// Goes on at the hurt label, if the script has one.
    void damage() override;
    void damage(int points) override;
    /// Only the first kill counts.
    void kill(KillKind kind) override;
    void putBack(Cell previous) override;

private:
    /// Where a spider is going. The first four are the Directions.
    enum class Crawl { TurnedBack = -1, Up, Right, Down, Left, Resting };

    /// The lower half of an enemy that was cut.
    struct Half {
        engine::Point position;
        engine::Point velocity;
        float rotation = 0;
    };

    // The script (dig_enemy_general.cpp).
    void takeShape();
    void adjustStartPtr();
    bool jumpTo(EnemyCommand label);
    /// Runs entries until one has to wait. These two answer false once the enemy has finished.
    bool init_action();
    bool action();
    void anime(int number);
    void checkDir();
    void effect(int row);
    void play_se(int id);
    void dead();
    void startFall();
    bool showsWeakPoint() const;
    /// The cell that its drawing is on, which it reaches before cell() does when it goes left or up.
    Cell here() const { return Cell::of(position_); }
    bool isUncovered() const;
    float rate() const;

    // Attacks (dig_enemy_general_attack.cpp).
    void attack(EnemyAttack pattern);
    /// Spawns an effect that carries the enemy's attack power.
    void strike(engine::Point place, int row);
    void hit(engine::Point place);
    /// All cells from one corner to the other, both relative to the enemy.
    void hitArea(Cell from, Cell to);
    void hitEach(std::span<const Cell> offsets);
    void explode();
    void shoot();
    void callMeteor();
    void sendRing(int radius);
    void breathe();
    void sweep();
    void changeBlock(int usualKind, int effectRow);

    // Getting about (dig_enemy_general_move.cpp).
    void move(int bits);
    void ghost();
    void spider();
    /// One step of the way; true when the spider is on a cell again.
    bool crawl();
    void chooseCrawl();

    // Drawing (enemy_drawing.cpp).
    void renderHalves(engine::Sprite& sprite, float depth, float rowPixels) const;
    void renderAt(engine::Sprite& sprite, engine::Point place, float rotation, float depth, float rowPixels) const;

    int scriptPosition_ = 0;
    EnemyCommand command_ = EnemyCommand::Pause;
    int argument_ = 0;
    /// This and the animation's time go at the pace of the scroll.
    float wait_ = 0;
    int animation_ = 0;
    float animationTime_ = 0;
    EnemyFrame frame_;
    Direction facing_ = Direction::Up;
    /// The steps that a ghost has spent at the leader's side.
    int contactSteps_ = 0;
    Crawl crawl_ = Crawl::Up;
    /// The cells between the spider's rests, and the steps of a rest, are drawn from these: at least the fewest, and
    /// less than the spread more.
    static constexpr int kFewestCrawls = 2;
    static constexpr int kCrawlSpread = 3;
    static constexpr int kShortestRest = 40;
    static constexpr int kRestSpread = 60;
    /// Cells until the spider rests, or steps until it goes on.
    int crawlCount_ = 0;
    std::optional<KillKind> killKind_;
    Half secondHalf_;
    int deadSteps_ = 0;
};

} // namespace velorn
